/*
 * Formats a record as the file's text and builds the default record, both by visiting the settings
 * in line order.
 */
#include "settings/SettingsWriter.h"

#include <array>
#include <charconv>

namespace {

constexpr const char* kLineEnd = "\r\n";

// The most a line can take: a number has at most 11 characters.
std::size_t LongestLine(const std::string& text) { return text.size() + 2; }
std::size_t LongestLine(std::int32_t) { return 13; }

void AppendLine(std::string& text, const std::string& value) {
    text += value;
    text += kLineEnd;
}

void AppendLine(std::string& text, std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room.
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
    text += kLineEnd;
}

}  // namespace

std::string FormatSettings(const SetupSettings& settings) {
    std::string text;
    VisitSettings(settings, [&text](auto... setting) {
        // Sums the bounds before appending, so the text grows without reallocating: "cz" gives 4
        // and six numbers 13 each, 82 in all.
        text.reserve((LongestLine(setting.value) + ...));
        (AppendLine(text, setting.value), ...);
    });
    return text;
}

SetupSettings DefaultSettings() {
    SetupSettings settings;
    // Each value is a reference, so assigning through the copied Setting changes the record.
    VisitSettings(settings, [](auto... setting) { ((setting.value = setting.fallback), ...); });
    return settings;
}
