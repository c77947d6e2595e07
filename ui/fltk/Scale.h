// Sizes on the screen. Forms are laid out at 96 dpi; the desktop tells X
// clients its resolution through the Xft.dpi resource.
#pragma once

#include "ui/Controls.h"

namespace ui::fltk {

// Xft.dpi / 96, or 1 when the resource is not set. Needs the display open.
double DpiScale();

// A length or coordinate at 96 dpi in screen pixels, rounded.
int Scaled(int pixels);

// Bounds in screen pixels; edges are scaled, so neighbours stay adjacent.
Bounds Scaled(const Bounds& bounds);

}  // namespace ui::fltk
