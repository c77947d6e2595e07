// The FLTK widgets that stand for the ui controls. Each widget is the peer of
// its control while it exists, shows the control's state and reports what the
// user does to it.
#pragma once

#include <FL/Fl_Widget.H>
#include <string>

#include "ui/Controls.h"

namespace ui::fltk {

// What the window needs of every peer.
class NativeControl : public ControlPeer {
public:
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    const Control& control() const { return control_; }
    bool HasFocus() const;
    // Takes the keyboard focus as the Tab key gives it.
    virtual void Focus();

    void StateChanged() final;

protected:
    NativeControl(Control& control, Fl_Widget& widget);
    virtual ~NativeControl();

    // Shows the control's state other than its visibility.
    virtual void ShowState() {}

private:
    Control& control_;
    Fl_Widget& widget_;
};

// One line of text in the current font with its top at `top`, without FLTK's
// label markup (& for shortcuts, @ for symbols).
void DrawTextLine(const std::string& text, int left, int top);

}  // namespace ui::fltk
