// Sizes on the screen: the window is built at the system's dpi, and placed
// again at a monitor's own when it moves there (the manifest declares the
// program aware of each monitor's dpi).
#pragma once

#include "ui/Scaling.h"

namespace ui::win32 {

// At the screen's dpi (LOGPIXELSY).
Scaling ScreenScaling();

}  // namespace ui::win32
