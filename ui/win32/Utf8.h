// The ui layer's texts are UTF-8; the window system's are UTF-16.
#pragma once

#include <string>

#include <windows.h>

#include "win32/WideText.h"

namespace ui::win32 {

// The conversion the settings store's file access uses too.
using ::win32::ToUtf8;
using ::win32::ToWide;
using ::win32::WideText;

// The text of a window or control, UTF-8.
std::string WindowText(HWND window);

}  // namespace ui::win32
