#pragma once

#include <cstdint>
#include <string>
#include <tuple>

// The settings, declared in the order of their lines in the settings file.
// Flags mean on when exactly 1; the record holds whatever number the file gave.
// VisitSettings below gives each its default and binds them in this order.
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

// One field of a record, with the value the default file gives it.
template <typename Value, typename Default>
struct Setting {
    Value& value;
    Default fallback;
};
template <typename Value, typename Default>
Setting(Value&, Default) -> Setting<Value, Default>;

// Calls `visit` once with every setting of `settings`, one argument per line of
// the file in their order. The binding names every field, so a field added to
// the record but not here does not compile.
template <typename Settings, typename Visitor>
constexpr decltype(auto) VisitSettings(Settings& settings, Visitor&& visit) {
    auto& [language, bitDepth, depthBuffer, hardwareTL, antialiasing, audio, sound] = settings;
    // Czech, 32-bit colour and every option on, the hidden sound flag included.
    return visit(Setting{language, "cz"}, Setting{bitDepth, 1}, Setting{depthBuffer, 1},
                 Setting{hardwareTL, 1}, Setting{antialiasing, 1}, Setting{audio, 1}, Setting{sound, 1});
}

// The fields of `settings` in the order of their lines, as references.
template <typename Settings>
constexpr auto SettingValues(Settings& settings) {
    return VisitSettings(settings, [](auto... setting) { return std::tie(setting.value...); });
}
