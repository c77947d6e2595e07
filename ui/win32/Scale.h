// The form is laid out in pixels at 96 dpi; the window is built at the
// system's dpi, which the manifest declares the program aware of.
#pragma once

#include <windows.h>

#include "ui/Controls.h"

namespace ui::win32 {

class Scale {
public:
    static Scale OfScreen();

    int operator()(int pixelsAt96Dpi) const;
    RECT operator()(const ui::Bounds& bounds) const;

private:
    explicit Scale(int dpi) : dpi_(dpi) {}

    int dpi_;
};

}  // namespace ui::win32
