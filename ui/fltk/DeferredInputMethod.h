#pragma once

namespace ui::fltk {

// Opens FLTK's display without its input method, and opens the user's input
// method at the first key press instead: reading the compose table takes
// longer than the rest of the start-up.
void OpenDisplayDeferringInputMethod();

}  // namespace ui::fltk
