#include "ui/win32/ComboBoxPeer.h"

#include <commctrl.h>

#include "ui/win32/PeerFactory.h"
#include "ui/win32/Utf8.h"

namespace ui::win32 {

namespace {

// A combo box's window height includes its dropped-down list; each item row is
// lower than the closed box, so this leaves room for every item.
Bounds WithDroppedList(const ComboBox& comboBox) {
    Bounds bounds = comboBox.bounds();
    bounds.height *= static_cast<int>(comboBox.items().size()) + 1;
    return bounds;
}

}  // namespace

ComboBoxPeer::ComboBoxPeer(ComboBox& comboBox, PeerFactory& factory)
    : NativeControl(comboBox),
      comboBox_(comboBox),
      window_(AddWindow(factory, WC_COMBOBOXW, "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
                        WithDroppedList(comboBox))) {
    for (const std::string& item : comboBox.items()) {
        SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
    }
    FitToFont(factory.scaling());
    StateChanged();
}

// CBN_SELCHANGE is not sent for CB_SETCURSEL (see its documentation), and
// CBN_EDITCHANGE only for the user's typing, so this never reaches UserActs.
void ComboBoxPeer::ShowState() {
    SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(comboBox_.selectedIndex()), 0);
}

// At CBN_SELCHANGE the edit field still shows the previous text.
void ComboBoxPeer::UserActs(HWND /*window*/, WORD notification) {
    if (notification == CBN_SELCHANGE) {
        comboBox_.UserSelects(static_cast<int>(SendMessageW(window_, CB_GETCURSEL, 0, 0)));
    } else if (notification == CBN_EDITCHANGE) {
        ReadUserInput();
    }
}

void ComboBoxPeer::ReadUserInput() { comboBox_.UserTypes(WindowText(window_)); }

// The closed height follows from the selection field's height. Its margins
// differ between a field sized by the font and one set by CB_SETITEMHEIGHT
// (under Wine), so the field is set once to measure them.
void ComboBoxPeer::FitToFont(const Scaling& scaling) {
    const int height = scaling(comboBox_.bounds()).height;
    const auto fieldHeight = SendMessageW(window_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    SendMessageW(window_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight);
    RECT closed;
    GetWindowRect(window_, &closed);
    const auto fitted = fieldHeight + height - (closed.bottom - closed.top);
    SendMessageW(window_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fitted);
}

}  // namespace ui::win32
