/*
 * Turns a click on an FLTK button into the SpeedButton's Click, run inside the dispatcher.
 */
#include "ui/fltk/SpeedButtonPeer.h"

#include <utility>

#include "ui/fltk/Theme.h"

namespace ui::fltk {

// FLTK keeps the pointer to the label, so the button's text must outlive this peer.
SpeedButtonPeer::SpeedButtonPeer(SpeedButton& button, const Bounds& screenBounds, Dispatcher dispatch)
    : Fl_Button(screenBounds.left, screenBounds.top, screenBounds.width, screenBounds.height,
                button.text().c_str()),
      NativeControl(button, *this),
      button_(button),
      dispatch_(std::move(dispatch)) {
    box(kButtonBox);
    // Keeps keyboard navigation from stopping here; handle() covers the click.
    clear_visible_focus();
    callback([](Fl_Widget* clicked, void*) {
        auto* self = static_cast<SpeedButtonPeer*>(clicked);
        self->dispatch_([self] { self->button_.Click(); });
    });
    StateChanged();
}

// Fl_Button takes the focus on a click unless it refuses it here.
int SpeedButtonPeer::handle(int event) { return event == FL_FOCUS ? 0 : Fl_Button::handle(event); }

}  // namespace ui::fltk
