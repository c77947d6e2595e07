// The modal stop box: the system's error message box.
#pragma once

#include <string>

#include <windows.h>

namespace ui::win32 {

// A modal stop box with one OK button. `owner` is disabled while it is open
// and activated again afterwards; without an owner the box is task modal.
void ShowStopBox(HWND owner, const std::string& caption, const std::string& text);

}  // namespace ui::win32
