#pragma once

#include <array>
#include <cstdint>
#include <string>

// The seven settings, in the order of their lines in the settings file. Flags
// mean on when exactly 1; the record holds whatever number the file gave.
struct SetupSettings {
    std::string Language;  // raw bytes, "cz" or "eng" as the window writes it
    std::int32_t BitDepth = 0;  // 0 = 16-bit, 1 = 32-bit, -1 = no choice
    std::int32_t DepthBuffer = 0;
    std::int32_t HardwareTL = 0;
    std::int32_t Antialiasing = 0;
    std::int32_t Audio = 0;
    std::int32_t Sound = 0;

    bool operator==(const SetupSettings& other) const;
    bool operator!=(const SetupSettings& other) const { return !(*this == other); }
};

// The six numbers, in the order of their lines after the language.
constexpr std::array<std::int32_t SetupSettings::*, 6> kSettingsNumbers{
    &SetupSettings::BitDepth, &SetupSettings::DepthBuffer, &SetupSettings::HardwareTL,
    &SetupSettings::Antialiasing, &SetupSettings::Audio, &SetupSettings::Sound};
