/*
 * Handles a push button's mouse input in a subclass procedure, so that a click leaves the focus
 * where it was. A press captures the mouse, and a release inside the button sends its parent
 * BN_CLICKED. UserActs answers that notification by running beforeClick_ ahead of the control's
 * Click.
 */
#include "ui/win32/SpeedButtonPeer.h"

#include <commctrl.h>
#include <windowsx.h>

#include "ui/win32/CallbackBoundary.h"
#include "ui/win32/WindowSystemError.h"

namespace ui::win32 {

namespace {

// The coordinates are read as signed, since a captured mouse can be left of or above the button: a
// low word of 0xFFFB is -5, which is outside.
bool IsInside(HWND window, LPARAM point) {
    RECT client;
    GetClientRect(window, &client);
    return PtInRect(&client, POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)}) != FALSE;
}

void NotifyClicked(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

// Presses and releases the button as a button does, minus SetFocus; BM_SETSTATE
// only draws it pushed or not.
LRESULT CALLBACK PressWithoutFocus(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR subclassId, DWORD_PTR /*data*/) noexcept {
    return CallbackBoundary([=]() -> LRESULT {
        switch (message) {
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click and has to press the button
        // too.
        case WM_LBUTTONDBLCLK:
            SetCapture(button);
            SendMessageW(button, BM_SETSTATE, TRUE, 0);
            return 0;
        case WM_MOUSEMOVE:
            if (GetCapture() == button) {
                SendMessageW(button, BM_SETSTATE, IsInside(button, lParam), 0);
            }
            break;
        case WM_LBUTTONUP:
            if (GetCapture() == button) {
                // Sends WM_CAPTURECHANGED before it returns, so the button is drawn raised before
                // the click's handler runs.
                ReleaseCapture();
                if (IsInside(button, lParam)) {
                    NotifyClicked(button);
                }
            }
            return 0;
        case WM_CAPTURECHANGED:
            SendMessageW(button, BM_SETSTATE, FALSE, 0);
            break;
        case WM_NCDESTROY:
            // The subclass has to come off before the window is gone; the message still goes on to
            // the next procedure.
            RemoveWindowSubclass(button, PressWithoutFocus, subclassId);
            break;
        default:
            break;
        }
        return DefSubclassProc(button, message, wParam, lParam);
    });
}

}  // namespace

SpeedButtonPeer::SpeedButtonPeer(SpeedButton& button, PeerFactory& factory,
                                 std::function<void()> beforeClick)
    : NativeControl(button), button_(button), beforeClick_(std::move(beforeClick)) {
    HWND window = AddWindow(factory, WC_BUTTONW, button.text(), BS_PUSHBUTTON, button.bounds());
    if (!SetWindowSubclass(window, PressWithoutFocus, 0, 0)) {
        ThrowWindowSystemError("SetWindowSubclass");
    }
    StateChanged();
}

void SpeedButtonPeer::UserActs(HWND /*window*/, WORD notification) {
    if (notification == BN_CLICKED) {
        beforeClick_();
        button_.Click();
    }
}

}  // namespace ui::win32
