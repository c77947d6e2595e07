// The settings window: one fixed dialog that shows the program's one
// SetupSettings and writes it back on OK.
// Its controls keep kind-and-number names; which setting each one holds is in
// the mapping of usetup.cpp (kLanguageCodes, FlagBoxes).
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "settings/SetupSettings.h"
#include "ui/Form.h"

class TForm1 : public ui::Form {
public:
    // `settings` is the program's one record; it must outlive the window.
    explicit TForm1(SetupSettings& settings);

    // Loads the settings file into the record and shows it. A failed load
    // leaves every control in its creation state.
    void FormCreate();
    // Takes the controls into the record, saves it and closes the window. A
    // failed save keeps the window open and the record as taken.
    void SpeedButton1Click();

    // The layout, top to bottom, in pixels at 96 dpi; each row places its control.
    //                          name                  left top width height  text                                tab order
    ui::Label Label1            {*this, "Label1",       {8,   8,  86, 13}, "Jazyk / Language"};
    ui::ComboBox ComboBox1      {*this, "ComboBox1",    {8,  24, 145, 21}, {"\xC4\x8C" "esky", "English"},     0};
    ui::RadioGroup RadioGroup1  {*this, "RadioGroup1",  {8,  56, 145, 49}, "BitDepth", {"16-bit", "32-bit"}, 1};
    ui::CheckBox CheckBox3      {*this, "CheckBox3",    {8, 112,  97, 17}, "DepthBuffer",                      4};
    ui::CheckBox CheckBox1      {*this, "CheckBox1",    {8, 136,  97, 17}, "HardwareTL",                       2};
    ui::CheckBox CheckBox2      {*this, "CheckBox2",    {8, 160,  97, 17}, "Antialiasing",                     3};
    ui::CheckBox CheckBox4      {*this, "CheckBox4",    {8, 200,  97, 17}, "Audio",                            5};
    ui::CheckBox CheckBox5      {*this, "CheckBox5",    {8, 224,  97, 17}, "Sound",                            6};
    ui::SpeedButton SpeedButton1{*this, "SpeedButton1", {32, 264, 121, 22}, "OK", [this] { SpeedButton1Click(); }};

private:
    using FlagField = std::int32_t SetupSettings::*;

    std::array<std::pair<FlagField, ui::CheckBox*>, 5> FlagBoxes();
    void ApplySettingsToControls();
    void ReadSettingsFromControls();

    SetupSettings& settings_;
};
