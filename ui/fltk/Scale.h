// Sizes on the screen. The desktop tells X clients its resolution through the
// Xft.dpi resource.
#pragma once

#include "ui/Scaling.h"

namespace ui::fltk {

// At Xft.dpi, or at 96 dpi when the resource is not set. Needs the display open.
const Scaling& ScreenScaling();

// A length, coordinate or bounds at 96 dpi in screen pixels.
inline int Scaled(int pixels) { return ScreenScaling()(pixels); }
inline Bounds Scaled(const Bounds& bounds) { return ScreenScaling()(bounds); }

}  // namespace ui::fltk
