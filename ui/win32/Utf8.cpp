#include "ui/win32/Utf8.h"

#include "ui/win32/WindowSystemError.h"

namespace ui::win32 {

WideText ToWide(const std::string& utf8) {
    if (utf8.empty()) {
        return WideText();
    }
    const int size = static_cast<int>(utf8.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length == 0) {
        ThrowWindowSystemError("MultiByteToWideChar");
    }
    WideText wide(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string ToUtf8(const WideText& wide) {
    if (wide.size() == 0) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), size, nullptr, 0, nullptr, nullptr);
    if (length == 0) {
        ThrowWindowSystemError("WideCharToMultiByte");
    }
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::string WindowText(HWND window) {
    WideText text(static_cast<std::size_t>(GetWindowTextLengthW(window)));
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1)));
    return ToUtf8(text);
}

}  // namespace ui::win32
