#include <gtest/gtest.h>

#include <filesystem>

#include "support/ErrorCode.h"
#include "support/SettingsPrinter.h"
#include "support/TempDir.h"
#include "window/usetup.h"

namespace {

const std::string kCzech = "\xC4\x8C" "esky";

// A window over setup.ini in a directory of its own.
class SettingsWindowTest : public testing::Test {
protected:
    std::string Names(const std::vector<ui::Control*>& controls) {
        std::string names;
        for (const ui::Control* control : controls) {
            names += control->name() + " ";
        }
        return names;
    }
    std::string File() { return ReadBytes(dir.File("setup.ini")); }

    TempDir dir;
    WorkingDirectory inside{dir.path()};
    SetupSettings settings;
    TForm1 form{settings};
};

TEST_F(SettingsWindowTest, CreationState) {
    EXPECT_EQ(form.ComboBox1.selectedIndex(), 0);
    EXPECT_EQ(form.ComboBox1.text(), kCzech);
    EXPECT_EQ(form.RadioGroup1.selectedIndex(), ui::kNoSelection);
    for (const ui::CheckBox* box : {&form.CheckBox1, &form.CheckBox2, &form.CheckBox3, &form.CheckBox4, &form.CheckBox5}) {
        EXPECT_FALSE(box->checked()) << box->name();
    }
    EXPECT_FALSE(form.CheckBox5.visible());
    EXPECT_EQ(Names(form.TabStops()), "ComboBox1 RadioGroup1 CheckBox1 CheckBox2 CheckBox3 CheckBox4 ");
    EXPECT_FALSE(std::filesystem::exists(dir.File("setup.ini"))) << "nothing is read before FormCreate";
}

struct MappingCase {
    const char* name;
    std::string file;
    int language;  // selected item of ComboBox1
    int bitDepth;  // selected item of RadioGroup1
    bool boxes[5];  // CheckBox3, 1, 2, 4 and the hidden 5
    std::string savedOnOk;
};

void PrintTo(const MappingCase& c, std::ostream* out) { *out << c.name; }

const MappingCase kMappingCases[] = {
    {"NoFileGivesDefaults", "", 0, 1, {true, true, true, true, true}, "cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n"},
    {"English", "eng\r\n0\r\n0\r\n1\r\n0\r\n1\r\n0\r\n", 1, 0, {false, true, false, true, false},
     "eng\r\n0\r\n0\r\n1\r\n0\r\n1\r\n0\r\n"},
    {"CapitalsLeaveCzech", "CZ\r\n1\r\n", 0, 1, {false, false, false, false, false}, "cz\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"},
    {"TrailingBlankLeavesCzech", "eng \r\n1\r\n", 0, 1, {false, false, false, false, false},
     "cz\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"},
    {"EmptyLanguageLeavesCzech", "\r\n1\r\n", 0, 1, {false, false, false, false, false}, "cz\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"},
    {"BitDepthAboveClamps", "cz\r\n32\r\n", 0, 1, {false, false, false, false, false}, "cz\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"},
    {"BitDepthSixteenClamps", "cz\r\n16\r\n", 0, 1, {false, false, false, false, false}, "cz\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"},
    {"BitDepthBelowSelectsNone", "cz\r\n-7\r\n", 0, -1, {false, false, false, false, false},
     "cz\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"},
    {"FlagsOnlyExactlyOne", "cz\r\n0\r\n2\r\n-1\r\n1\r\n$1\r\n5\r\n", 0, 0, {false, false, true, true, false},
     "cz\r\n0\r\n0\r\n0\r\n1\r\n1\r\n0\r\n"},
    {"HiddenSoundKept", "cz\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n", 0, 1, {false, false, false, false, true},
     "cz\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"},
};

class MappingTest : public SettingsWindowTest, public testing::WithParamInterface<MappingCase> {};

TEST_P(MappingTest, ControlsShowFileAndOkWritesThemBack) {
    const MappingCase& c = GetParam();
    if (!c.file.empty()) {
        WriteBytes(dir.File("setup.ini"), c.file);
    }
    form.FormCreate();
    EXPECT_EQ(form.ComboBox1.selectedIndex(), c.language);
    EXPECT_EQ(form.RadioGroup1.selectedIndex(), c.bitDepth);
    const ui::CheckBox* boxes[] = {&form.CheckBox3, &form.CheckBox1, &form.CheckBox2, &form.CheckBox4, &form.CheckBox5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(boxes[i]->checked(), c.boxes[i]) << boxes[i]->name();
    }
    form.SpeedButton1.Click();
    EXPECT_EQ(File(), c.savedOnOk);
    EXPECT_TRUE(form.closed());
}

INSTANTIATE_TEST_SUITE_P(Cases, MappingTest, testing::ValuesIn(kMappingCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Every flag of the default file is on, so a box left out of the mapping shows.
TEST_F(SettingsWindowTest, DefaultsCheckEveryBox) {
    form.FormCreate();
    for (ui::Control* control : form.controls()) {
        if (const auto* box = dynamic_cast<const ui::CheckBox*>(control)) {
            EXPECT_TRUE(box->checked()) << box->name();
        }
    }
}

TEST_F(SettingsWindowTest, UserChoicesAreSavedOnOk) {
    form.FormCreate();
    form.ComboBox1.UserSelects(1);
    form.CheckBox2.UserChecks(false);
    form.SpeedButton1.Click();
    EXPECT_EQ(File(), "eng\r\n1\r\n1\r\n1\r\n0\r\n1\r\n1\r\n");
}

TEST_F(SettingsWindowTest, TypedTextSelectsOnlyAnEqualItem) {
    WriteBytes(dir.File("setup.ini"), "de\r\n0\r\n");
    form.FormCreate();
    form.ComboBox1.UserTypes("English");
    EXPECT_EQ(form.ComboBox1.selectedIndex(), 1);
    form.ComboBox1.UserTypes("Englis");
    EXPECT_EQ(form.ComboBox1.selectedIndex(), ui::kNoSelection);
    form.RadioGroup1.UserSelects(1);
    form.SpeedButton1.Click();
    EXPECT_EQ(File(), "de\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n") << "no item selected keeps the language";
}

TEST_F(SettingsWindowTest, FailedLoadLeavesCreationStateAndOkWritesIt) {
    WriteBytes(dir.File("setup.ini"), "eng\r\n1\r\nword\r\n1\r\n");
    EXPECT_EQ(ErrorCodeOf([&] { form.FormCreate(); }), 106);
    EXPECT_EQ(settings, (SetupSettings{"eng", 1, 0, 0, 0, 0, 0})) << "fields read before the failure";
    EXPECT_EQ(form.ComboBox1.selectedIndex(), 0);
    EXPECT_EQ(form.RadioGroup1.selectedIndex(), ui::kNoSelection);
    EXPECT_FALSE(form.CheckBox3.checked());
    form.SpeedButton1.Click();
    EXPECT_EQ(File(), "cz\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST_F(SettingsWindowTest, FailedSaveKeepsWindowOpenAndValuesTaken) {
    form.FormCreate();
    // A directory in its place cannot be replaced by a file.
    std::filesystem::remove(dir.File("setup.ini"));
    std::filesystem::create_directory(dir.File("setup.ini"));
    form.ComboBox1.UserSelects(1);
    form.RadioGroup1.UserSelects(0);
    form.CheckBox4.UserChecks(false);
    for (int click = 0; click < 2; ++click) {
        EXPECT_EQ(ErrorCodeOf([&] { form.SpeedButton1.Click(); }), 5);
        EXPECT_FALSE(form.closed());
    }
    EXPECT_EQ(settings, (SetupSettings{"eng", 0, 1, 1, 1, 0, 1}));
    EXPECT_EQ(form.ComboBox1.selectedIndex(), 1);
    EXPECT_EQ(ListDirectory(dir.path()), "setup.ini ");
}

}  // namespace
