// Win32 calls the window and subclass procedures from its own frames, which
// have no unwind data for C++: an error must end where the call came in.
#pragma once

#include <windows.h>

namespace ui::win32 {

// Runs the body of a window or subclass procedure. The application has shown
// every error of a handler already; what still gets here is one that its box
// could not show, or memory running out before a handler could run. The
// stop sound is then all the user gets, and the program carries on.
template <typename Body>
LRESULT CallbackBoundary(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        MessageBeep(MB_ICONHAND);
        return 0;
    }
}

}  // namespace ui::win32
