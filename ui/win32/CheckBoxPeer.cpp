/*
 * Carries the checked state both ways between a Win32 check box and its CheckBox.
 */
#include "ui/win32/CheckBoxPeer.h"

#include <commctrl.h>

namespace ui::win32 {

CheckBoxPeer::CheckBoxPeer(CheckBox& checkBox, PeerFactory& factory)
    : NativeControl(checkBox),
      checkBox_(checkBox),
      window_(AddWindow(factory, WC_BUTTONW, checkBox.text(), BS_AUTOCHECKBOX | WS_TABSTOP, checkBox.bounds())) {
    StateChanged();
}

// BM_SETCHECK sends no BN_CLICKED, so this never reaches UserActs.
void CheckBoxPeer::ShowState() { SetChecked(window_, checkBox_.checked()); }

void CheckBoxPeer::UserActs(HWND /*window*/, WORD notification) {
    // BS_AUTOCHECKBOX has already toggled the box when BN_CLICKED arrives, so reading the window
    // gives the new state.
    if (notification == BN_CLICKED) {
        ReadUserInput();
    }
}

void CheckBoxPeer::ReadUserInput() { checkBox_.UserChecks(IsChecked(window_)); }

}  // namespace ui::win32
