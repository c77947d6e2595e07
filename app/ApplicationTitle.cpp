#include "app/ApplicationTitle.h"

#include <algorithm>
#include <cstdint>

namespace {

// Lower case for ASCII, Latin-1 and Latin Extended-A, which covers the letters
// of Czech names; other characters are kept.
unsigned LowerCase(unsigned code) {
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7)) {
        return code + 0x20;
    }
    const bool evenIsUpper = (code >= 0x100 && code <= 0x137 && code != 0x130) ||
                             (code >= 0x14A && code <= 0x177);
    const bool oddIsUpper = (code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E);
    if ((evenIsUpper && code % 2 == 0) || (oddIsUpper && code % 2 == 1)) {
        return code + 1;
    }
    return code == 0x178 ? 0xFF : code;
}

bool IsContinuation(char byte) { return (static_cast<std::uint8_t>(byte) & 0xC0) == 0x80; }

// Lower-cases the UTF-8 character at `pos` in place and returns the position of
// the next one. Only one- and two-byte characters can change.
std::size_t LowerCharacterAt(std::string& text, std::size_t pos) {
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    if (lead < 0x80) {
        text[pos] = static_cast<char>(LowerCase(lead));
        return pos + 1;
    }
    if ((lead & 0xE0) == 0xC0 && pos + 1 < text.size() && IsContinuation(text[pos + 1])) {
        const unsigned code = LowerCase(((lead & 0x1Fu) << 6) | (text[pos + 1] & 0x3Fu));
        text[pos] = static_cast<char>(0xC0 | (code >> 6));
        text[pos + 1] = static_cast<char>(0x80 | (code & 0x3F));
        return pos + 2;
    }
    do {
        ++pos;
    } while (pos < text.size() && IsContinuation(text[pos]));
    return pos;
}

}  // namespace

std::string ApplicationTitle(const std::string& executablePath) {
    const std::size_t separator = executablePath.find_last_of("/\\");
    std::string name = executablePath.substr(separator == std::string::npos ? 0 : separator + 1);
    name.erase(std::min(name.find('.'), name.size()));
    if (name.empty()) {
        return name;
    }
    std::size_t pos = 1;
    while (pos < name.size() && IsContinuation(name[pos])) {
        ++pos;
    }
    while (pos < name.size()) {
        pos = LowerCharacterAt(name, pos);
    }
    return name;
}
