// The native windows of one ui control. A peer mirrors the control's state
// into its windows and reports the user's actions on them back to it.
#pragma once

#include <string>

#include <windows.h>

#include "ui/Controls.h"
#include "ui/win32/Scale.h"

namespace ui::win32 {

class NativeControl : public ControlPeer {
public:
    explicit NativeControl(Control& control) : control_(control) { control_.AttachPeer(this); }
    virtual ~NativeControl() { control_.AttachPeer(nullptr); }
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    virtual bool Owns(HWND window) const = 0;
    // A WM_COMMAND notification from one of its windows. A control without
    // user input ignores it.
    virtual void UserActs(HWND /*window*/, WORD /*notification*/) {}
    // Takes what the user left in its windows into the ui control.
    virtual void ReadUserInput() {}

private:
    Control& control_;
};

// The dialog manager's arrow keys move the focus within a group of
// consecutive windows, started by one with WS_GROUP: only the items of a
// radio group share one.
enum class Group { kOwn, kPrevious };

// Creates the child windows of one form window, each with its own id and the
// form's font, hidden until its peer shows it. Tab visits them in creation
// order.
class ChildFactory {
public:
    ChildFactory(HWND parent, HFONT font, Scale scale)
        : parent_(parent), font_(font), scale_(scale) {}

    HWND Create(const wchar_t* windowClass, const std::string& text, DWORD style,
                const Bounds& bounds, Group group = Group::kOwn);
    const Scale& scale() const { return scale_; }

private:
    HWND parent_;
    HFONT font_;
    Scale scale_;
    // Above IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc.
    int nextId_ = 100;
};

void SetVisible(HWND window, bool visible);
bool IsChecked(HWND button);
void SetChecked(HWND button, bool checked);

}  // namespace ui::win32
