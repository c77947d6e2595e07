#include "window/usetup.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "settings/SettingsFile.h"

namespace {

constexpr int kCzech = 0;
constexpr int kEnglish = 1;

}  // namespace

TForm1::TForm1(SetupSettings& settings)
    : ui::Form("QX Setup", 179, 311),
      //           name           left top width height  text                          tab order
      Label1      {"Label1",      {8,   8,  86, 13}, "Jazyk / Language"},
      ComboBox1   {"ComboBox1",   {8,  24, 145, 21}, {"\xC4\x8C" "esky", "English"},   0},
      RadioGroup1 {"RadioGroup1", {8,  56, 145, 49}, "BitDepth", {"16-bit", "32-bit"}, 1},
      CheckBox3   {"CheckBox3",   {8, 112,  97, 17}, "DepthBuffer",                    4},
      CheckBox1   {"CheckBox1",   {8, 136,  97, 17}, "HardwareTL",                     2},
      CheckBox2   {"CheckBox2",   {8, 160,  97, 17}, "Antialiasing",                   3},
      CheckBox4   {"CheckBox4",   {8, 200,  97, 17}, "Audio",                          5},
      CheckBox5   {"CheckBox5",   {8, 224,  97, 17}, "Sound",                          6},
      SpeedButton1{"SpeedButton1", {32, 264, 121, 22}, "OK", [this] { SpeedButton1Click(); }},
      settings_(settings) {
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &Label1, &ComboBox1, &RadioGroup1, &CheckBox3, &CheckBox1, &CheckBox2, &CheckBox4,
             &CheckBox5, &SpeedButton1}) {
        Place(*control);
    }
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

void TForm1::ApplySettingsToControls() {
    if (settings_.Language == "cz") {
        ComboBox1.setSelectedIndex(kCzech);
    } else if (settings_.Language == "eng") {
        ComboBox1.setSelectedIndex(kEnglish);
    }
    RadioGroup1.setSelectedIndex(std::clamp(settings_.BitDepth, -1, 1));
    for (const auto& [field, box] : FlagBoxes()) {
        box->setChecked(settings_.*field == 1);
    }
}

void TForm1::ReadSettingsFromControls() {
    if (ComboBox1.selectedIndex() == kCzech) {
        settings_.Language = "cz";
    } else if (ComboBox1.selectedIndex() == kEnglish) {
        settings_.Language = "eng";
    }
    settings_.BitDepth = RadioGroup1.selectedIndex();
    for (const auto& [field, box] : FlagBoxes()) {
        settings_.*field = box->checked() ? 1 : 0;
    }
}
