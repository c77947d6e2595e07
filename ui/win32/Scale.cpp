#include "ui/win32/Scale.h"

#include "ui/win32/Win32Error.h"

namespace ui::win32 {

namespace {

constexpr int kDesignDpi = 96;

}  // namespace

Scale Scale::OfScreen() {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) {
        ThrowLastError("GetDC");
    }
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return Scale(dpi);
}

int Scale::operator()(int pixelsAt96Dpi) const { return MulDiv(pixelsAt96Dpi, dpi_, kDesignDpi); }

RECT Scale::operator()(const ui::Bounds& bounds) const {
    const int left = (*this)(bounds.left);
    const int top = (*this)(bounds.top);
    return {left, top, left + (*this)(bounds.width), top + (*this)(bounds.height)};
}

}  // namespace ui::win32
