#pragma once

namespace ui::fltk {

// Makes the font of every window and control DejaVu Sans, a sans serif that
// has the Czech letters, 11 pixels high at 96 dpi. Needs the display open.
void UseDialogFont();

}  // namespace ui::fltk
