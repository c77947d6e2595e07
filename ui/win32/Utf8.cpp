/*
 * Copies a window's UTF-16 text out and returns it as UTF-8.
 */
#include "ui/win32/Utf8.h"

namespace ui::win32 {

std::string WindowText(HWND window) {
    WideText text(static_cast<std::size_t>(GetWindowTextLengthW(window)));
    // The length asked first can exceed the text, so the copied count sets the size.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1)));
    return ToUtf8(text);
}

}  // namespace ui::win32
