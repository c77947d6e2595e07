#include "settings/SettingsWriter.h"

#include <array>
#include <charconv>

namespace {

void AppendLine(std::string& text, std::int32_t value) {
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
    text += "\r\n";
}

}  // namespace

std::string FormatSettings(const SetupSettings& settings) {
    std::string text;
    text.reserve(settings.Language.size() + 6 * 13 + 2);
    text += settings.Language;
    text += "\r\n";
    for (const std::int32_t value : {settings.BitDepth, settings.DepthBuffer, settings.HardwareTL,
                                     settings.Antialiasing, settings.Audio, settings.Sound}) {
        AppendLine(text, value);
    }
    return text;
}

SetupSettings DefaultSettings() { return {"cz", 1, 1, 1, 1, 1, 1}; }
