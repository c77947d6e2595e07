/*
 * Converts between UTF-8 and UTF-16 in two passes: the first call measures, the second fills a
 * buffer of that size.
 */
#include "win32/WideText.h"

#include <windows.h>

namespace win32 {

// Without MB_ERR_INVALID_CHARS, invalid bytes are replaced rather than refused.
WideText ToWide(const std::string& utf8) {
    // The API fails on a zero length, so empty text returns early.
    if (utf8.empty()) {
        return WideText();
    }
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    WideText wide(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string ToUtf8(const WideText& wide) {
    if (wide.size() == 0) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    // The size passed leaves out the null, so the length does too: the single unit U+010C gives 2
    // bytes.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

}  // namespace win32
