/*
 * Ties a widget to its control and shows or hides it before the derived class shows the rest.
 */
#include "ui/fltk/NativeControl.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace ui::fltk {

NativeControl::NativeControl(Control& control, Fl_Widget& widget)
    : control_(control), widget_(widget) {
    control_.AttachPeer(this);
}

NativeControl::~NativeControl() { control_.AttachPeer(nullptr); }

// Also true when a child has the focus; false when nothing has it.
bool NativeControl::HasFocus() const { return widget_.contains(Fl::focus()) != 0; }

void NativeControl::Focus() { widget_.take_focus(); }

void NativeControl::StateChanged() {
    if (control_.visible()) {
        widget_.show();
    } else {
        widget_.hide();
    }
    ShowState();
}

void DrawTextLine(const std::string& text, int left, int top) {
    // fl_draw wants the baseline, not the top.
    fl_draw(text.c_str(), left, top + fl_height() - fl_descent());
}

}  // namespace ui::fltk
