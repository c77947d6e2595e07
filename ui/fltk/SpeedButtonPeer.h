#pragma once

#include <FL/Fl_Button.H>

#include "ui/Platform.h"
#include "ui/fltk/NativeControl.h"

namespace ui::fltk {

// A push button that never takes the focus; a click runs the control's
// handler through the dispatcher.
class SpeedButtonPeer final : public Fl_Button, public NativeControl {
public:
    SpeedButtonPeer(SpeedButton& button, const Bounds& screenBounds, Dispatcher dispatch);

    int handle(int event) override;

private:
    SpeedButton& button_;
    Dispatcher dispatch_;
};

}  // namespace ui::fltk
