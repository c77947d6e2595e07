// The settings window: one fixed dialog that shows the program's one
// SetupSettings and writes it back on OK.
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

    ui::Label Label1;
    ui::ComboBox ComboBox1;
    ui::RadioGroup RadioGroup1;
    ui::CheckBox CheckBox3;
    ui::CheckBox CheckBox1;
    ui::CheckBox CheckBox2;
    ui::CheckBox CheckBox4;
    ui::CheckBox CheckBox5;
    ui::SpeedButton SpeedButton1;

private:
    using FlagField = std::int32_t SetupSettings::*;

    std::array<std::pair<FlagField, ui::CheckBox*>, 5> FlagBoxes();
    void ApplySettingsToControls();
    void ReadSettingsFromControls();

    SetupSettings& settings_;
};
