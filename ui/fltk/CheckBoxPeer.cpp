/*
 * Mirrors a CheckBox in an FLTK check button: the callback passes the user's value to UserChecks,
 * and ShowState copies the control's value back.
 */
#include "ui/fltk/CheckBoxPeer.h"

#include "ui/fltk/Theme.h"

namespace ui::fltk {

// FLTK keeps the label pointer without copying the text, so box must outlive this widget.
CheckBoxPeer::CheckBoxPeer(CheckBox& box, const Bounds& screenBounds)
    : Fl_Check_Button(screenBounds.left, screenBounds.top, screenBounds.width, screenBounds.height,
                      box.text().c_str()),
      NativeControl(box, *this),
      box_(box) {
    UseThemeIndicator(*this);
    callback([](Fl_Widget* clicked, void*) {
        auto* self = static_cast<CheckBoxPeer*>(clicked);
        self->box_.UserChecks(self->value() != 0);
    });
    // Comes last because ShowState reads box_.
    StateChanged();
}

void CheckBoxPeer::ShowState() { value(box_.checked()); }

}  // namespace ui::fltk
