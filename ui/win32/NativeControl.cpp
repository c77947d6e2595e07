/*
 * Keeps a control's native windows in step with it. AddWindow records each window with its
 * unscaled bounds, StateChanged shows or hides them and then calls ShowState, and Place refits
 * them to a font and scale. A peer adds its windows before it calls StateChanged, which reaches
 * only those recorded so far.
 */
#include "ui/win32/NativeControl.h"

#include <algorithm>

#include "ui/win32/PeerFactory.h"

namespace ui::win32 {

NativeControl::NativeControl(Control& control) : control_(control) { control_.AttachPeer(this); }

// Detaches from the control, which must therefore still exist when its peer goes.
NativeControl::~NativeControl() { control_.AttachPeer(nullptr); }

bool NativeControl::Owns(HWND window) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [window](const Window& own) { return own.handle == window; });
}

void NativeControl::StateChanged() {
    for (const Window& window : windows_) {
        ShowWindow(window.handle, control_.visible() ? SW_SHOWNA : SW_HIDE);
    }
    ShowState();
}

void NativeControl::Place(const Scaling& scaling, HFONT font) {
    for (const Window& window : windows_) {
        SendMessageW(window.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // Scales from the stored 96 dpi bounds, so rounding does not add up over repeated moves.
        const Bounds scaled = scaling(window.bounds);
        SetWindowPos(window.handle, nullptr, scaled.left, scaled.top, scaled.width, scaled.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Comes last because a label measures its text with the font its window has just been given.
    FitToFont(scaling);
}

HWND NativeControl::AddWindow(PeerFactory& factory, const wchar_t* windowClass, const std::string& text,
                              DWORD style, const Bounds& bounds, Group group) {
    windows_.push_back({factory.CreateChild(windowClass, text, style, bounds, group), bounds});
    return windows_.back().handle;
}

bool IsChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetChecked(HWND button, bool checked) {
    SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace ui::win32
