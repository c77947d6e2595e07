/*
 * Builds a Scaling from the screen's vertical dpi, giving the device context back before the
 * Scaling is made.
 */
#include "ui/win32/Scale.h"

#include <windows.h>

#include "ui/win32/WindowSystemError.h"

namespace ui::win32 {

Scaling ScreenScaling() {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) {
        ThrowWindowSystemError("GetDC");
    }
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return Scaling(dpi);
}

}  // namespace ui::win32
