/*
 * Draws one label's text, read from the control at each redraw rather than kept as the widget's
 * label.
 */
#include "ui/fltk/LabelPeer.h"

#include <FL/fl_draw.H>

namespace ui::fltk {

LabelPeer::LabelPeer(Label& label, const Bounds& screenBounds)
    : Fl_Widget(screenBounds.left, screenBounds.top, screenBounds.width, screenBounds.height),
      NativeControl(label, *this),
      label_(label) {
    clear_visible_focus();
    // Without this call the initial visibility would be missed.
    StateChanged();
}

void LabelPeer::draw() {
    fl_font(labelfont(), labelsize());
    fl_color(labelcolor());
    DrawTextLine(label_.text(), x(), y());
}

}  // namespace ui::fltk
