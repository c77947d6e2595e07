// The native windows of one ui control. A peer mirrors the control's state
// into its windows and reports the user's actions on them back to it.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "ui/Controls.h"
#include "ui/Scaling.h"

namespace ui::win32 {

class PeerFactory;

// The dialog manager's arrow keys move the focus within a group of
// consecutive windows, started by one with WS_GROUP: only the items of a
// radio group share one.
enum class Group { kOwn, kPrevious };

// What the window needs of every peer.
class NativeControl : public ControlPeer {
public:
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;
    virtual ~NativeControl();

    bool Owns(HWND window) const;
    // A WM_COMMAND notification from one of its windows. A control without
    // user input ignores it.
    virtual void UserActs(HWND /*window*/, WORD /*notification*/) {}
    // A key pressed in one of its windows, before the dialog manager sees it.
    // Returns whether the peer took it.
    virtual bool UserPresses(HWND /*window*/, WPARAM /*key*/) { return false; }
    // Takes what the user left in its windows into the ui control.
    virtual void ReadUserInput() {}

    void StateChanged() final;
    // Gives its windows `font` and puts them at their bounds at `scaling`
    // again, as when the form moves to a monitor of another dpi.
    void Place(const Scaling& scaling, HFONT font);

protected:
    explicit NativeControl(Control& control);

    // Creates one of the peer's windows at `bounds`, at 96 dpi, hidden until
    // StateChanged shows it.
    HWND AddWindow(PeerFactory& factory, const wchar_t* windowClass, const std::string& text, DWORD style,
                   const Bounds& bounds, Group group = Group::kOwn);

    // Shows the control's state other than its visibility.
    virtual void ShowState() {}
    // Fits the windows to their font once they are placed.
    virtual void FitToFont(const Scaling& /*scaling*/) {}

private:
    struct Window {
        HWND handle;
        Bounds bounds;
    };

    Control& control_;
    std::vector<Window> windows_;
};

bool IsChecked(HWND button);
void SetChecked(HWND button, bool checked);

}  // namespace ui::win32
