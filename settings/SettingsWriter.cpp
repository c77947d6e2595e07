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
    text.reserve(settings.Language.size() + 2 + kSettingsNumbers.size() * 13);
    text += settings.Language;
    text += "\r\n";
    for (const auto field : kSettingsNumbers) {
        AppendLine(text, settings.*field);
    }
    return text;
}

SetupSettings DefaultSettings() { return {"cz", 1, 1, 1, 1, 1, 1}; }
