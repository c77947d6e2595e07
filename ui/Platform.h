// The window system under the program, one implementation per backend folder.
//
// What every backend must do, checked end to end by tests/e2e/scenarios.py:
// - Peers. Run builds one native peer per control from the form's current
//   state: PeerFactory makes them, and each derives from the backend's
//   NativeControl, whose final StateChanged shows the visibility and then the
//   control's own state (ShowState). A peer reports the user's changes with
//   the User* calls; code setting a control never runs a handler.
// - Layout. Bounds are pixels at 96 dpi. Every size and position goes through
//   ui::Scaling at the screen's dpi (the backend's ScreenScaling), edges
//   scaled so that neighbours stay adjacent, and so does the dialog font.
//   Where the window can move to a monitor of another dpi, every control is
//   placed again from its bounds through ui::Scaling at that dpi, in the
//   font made again at it; state and focus stay.
// - Window. A fixed-size dialog frame with the caption, the close box and no
//   minimise or maximise, its client area the form's size, shown centred on
//   the primary screen.
// - Keyboard. Tab and Shift+Tab visit Form::TabStops() in order and wrap. A
//   radio group is one stop, entered at its selected item or at the first
//   when none is, without selecting it; the arrow keys select within it.
//   Enter and Esc do nothing: the form has no default or cancel button and no
//   shortcuts. A SpeedButton never takes the focus and is clicked with the
//   mouse only.
// - Closing. The close box, the system menu and Alt+F4 call Form::Close, which
//   runs no handler, so nothing is saved. Closing the form ends Run.
// - Clicks. A SpeedButton's Click runs through the dispatcher, with every
//   control's state already what its native widget shows.
// - Error box. ShowStopBox is modal over the running form's window, which gets
//   no input meanwhile; afterwards the control that had the focus has it again.
// - Callbacks. Where the window system's own frames cannot unwind C++ (Win32),
//   nothing thrown leaves a callback into it: the dispatcher has shown a
//   handler's error already, and what is left (a box that could not show)
//   ends at the callback's edge.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Form.h"

namespace ui {

using Handler = std::function<void()>;
// Runs one event handler of the program; the application object catches there.
using Dispatcher = std::function<void(const Handler&)>;

// The program's file name without its extension.
inline constexpr char kProgramName[] = "Setup";

class Platform {
public:
    virtual ~Platform() = default;

    // Full path of the running executable, UTF-8, or kProgramName when the
    // system cannot tell. It is asked before any handler runs, so it never
    // throws.
    virtual std::string ExecutablePath() const = 0;

    virtual void ReleaseMouseCapture() = 0;

    // A modal box with the stop icon, `text` and one OK button, captioned
    // `caption`. While a form runs it is owned by the form's window; before
    // that it has no owner and is centred on the screen.
    virtual void ShowStopBox(const std::string& caption, const std::string& text) = 0;

    // Builds the native window of a form that is not closed, shows it and
    // dispatches input until the form closes, by code or by the user.
    virtual void Run(Form& form, const Dispatcher& dispatch) = 0;
};

// The backend that the build picked.
std::unique_ptr<Platform> CreatePlatform();

}  // namespace ui
