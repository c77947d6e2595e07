// Sizes on the screen: the window is built at the system's dpi, which the
// manifest declares the program aware of.
#pragma once

#include "ui/Scaling.h"

namespace ui::win32 {

// At the screen's dpi (LOGPIXELSY).
Scaling ScreenScaling();

}  // namespace ui::win32
