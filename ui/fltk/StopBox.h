// The modal stop box: stop icon, text and one OK button, like the system's
// error message box.
#pragma once

#include <string>

namespace ui::fltk {

// Shows the box centred over the program's window, or on the screen when there
// is none yet, and returns when it is closed. Meanwhile the other windows get
// no input; afterwards the widget that had the focus has it again.
void ShowStopBox(const std::string& caption, const std::string& text);

}  // namespace ui::fltk
