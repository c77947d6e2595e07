#include "window/usetup.h"

#include <algorithm>
#include <string_view>

#include "settings/SettingsFile.h"

namespace {

// The language code of each of ComboBox1's items.
constexpr std::array<std::string_view, 2> kLanguageCodes{"cz", "eng"};
constexpr int kCzech = 0;

// The code's item, or kNoSelection for any other text.
int LanguageItem(const std::string& code) {
    const auto match = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code);
    return match == kLanguageCodes.end() ? ui::kNoSelection : static_cast<int>(match - kLanguageCodes.begin());
}

// A colour depth past either end of the items selects that end: below, no
// choice; above, "32-bit", so that a file holding the bit count itself (16 or
// 32) still shows the fuller depth.
int BitDepthItem(std::int32_t bitDepth) { return std::clamp(bitDepth, -1, 1); }

}  // namespace

TForm1::TForm1(SetupSettings& settings) : ui::Form("QX Setup", 179, 311), settings_(settings) {
    ComboBox1.setSelectedIndex(kCzech);
    CheckBox5.setVisible(false);
}

void TForm1::FormCreate() {
    LoadSettings(settings_);
    ApplySettingsToControls();
}

void TForm1::SpeedButton1Click() {
    ReadSettingsFromControls();
    SaveSettings(settings_);
    Close();
}

// The option flags and their boxes, in the order the mapping applies them.
std::array<std::pair<TForm1::FlagField, ui::CheckBox*>, 5> TForm1::FlagBoxes() {
    return {{
        {&SetupSettings::DepthBuffer, &CheckBox3},
        {&SetupSettings::HardwareTL, &CheckBox1},
        {&SetupSettings::Antialiasing, &CheckBox2},
        {&SetupSettings::Audio, &CheckBox4},
        {&SetupSettings::Sound, &CheckBox5},
    }};
}

// Any other language leaves the combo box as it is.
void TForm1::ApplySettingsToControls() {
    if (const int item = LanguageItem(settings_.Language); item != ui::kNoSelection) {
        ComboBox1.setSelectedIndex(item);
    }
    RadioGroup1.setSelectedIndex(BitDepthItem(settings_.BitDepth));
    for (const auto& [field, box] : FlagBoxes()) {
        box->setChecked(settings_.*field == 1);
    }
}

// Text typed to match no item keeps the language as it is.
void TForm1::ReadSettingsFromControls() {
    if (const int item = ComboBox1.selectedIndex(); item != ui::kNoSelection) {
        settings_.Language = kLanguageCodes[static_cast<std::size_t>(item)];
    }
    settings_.BitDepth = RadioGroup1.selectedIndex();
    for (const auto& [field, box] : FlagBoxes()) {
        settings_.*field = box->checked() ? 1 : 0;
    }
}
