// The ui layer's texts are UTF-8; the window system's are UTF-16.
#pragma once

#include <string>

#include <windows.h>

namespace ui::win32 {

std::wstring ToWide(const std::string& utf8);
std::string ToUtf8(const std::wstring& wide);

// The text of a window or control, UTF-8.
std::string WindowText(HWND window);

}  // namespace ui::win32
