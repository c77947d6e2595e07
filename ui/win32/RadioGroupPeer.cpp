#include "ui/win32/RadioGroupPeer.h"

#include <algorithm>

#include <commctrl.h>

namespace ui::win32 {

namespace {

// The caption's line in the 8 pt font and the frame's margins, at 96 dpi.
constexpr int kCaptionHeight = 13;
constexpr int kFrameMargin = 8;
constexpr int kBottomMargin = 4;

}  // namespace

RadioGroupPeer::RadioGroupPeer(RadioGroup& radioGroup, PeerFactory& factory)
    : NativeControl(radioGroup), radioGroup_(radioGroup) {
    AddWindow(factory, WC_BUTTONW, radioGroup.text(), BS_GROUPBOX, radioGroup.bounds());
    for (std::size_t index = 0; index < radioGroup.items().size(); ++index) {
        items_.push_back(AddWindow(factory, WC_BUTTONW, radioGroup.items()[index], BS_RADIOBUTTON,
                                   ItemBounds(index), index == 0 ? Group::kOwn : Group::kPrevious));
        // On Windows a radio button that gets the focus by the keyboard clicks
        // itself, and an automatic one checks itself too: Tab into a group
        // with no selection would select its first item.
        SendMessageW(items_.back(), BM_SETDONTCLICK, TRUE, 0);
    }
    StateChanged();
}

// BM_SETCHECK sends no BN_CLICKED, so this never reaches UserActs.
void RadioGroupPeer::ShowState() { ShowSelection(radioGroup_.selectedIndex()); }

// A click, or the space bar on the item with the focus.
void RadioGroupPeer::UserActs(HWND window, WORD notification) {
    if (notification == BN_CLICKED) {
        UserSelects(IndexOf(window));
    }
}

// The dialog manager's arrow keys would only move the focus between plain
// radio buttons; here they select the item they move to.
bool RadioGroupPeer::UserPresses(HWND window, WPARAM key) {
    const int step = key == VK_DOWN || key == VK_RIGHT ? 1 : key == VK_UP || key == VK_LEFT ? -1 : 0;
    const auto index = IndexOf(window);
    if (step == 0 || index == items_.size()) {
        return false;
    }
    const auto count = static_cast<int>(items_.size());
    const auto next = static_cast<std::size_t>((static_cast<int>(index) + step + count) % count);
    SetFocus(items_[next]);
    UserSelects(next);
    return true;
}

std::size_t RadioGroupPeer::IndexOf(HWND window) const {
    return static_cast<std::size_t>(std::find(items_.begin(), items_.end(), window) - items_.begin());
}

void RadioGroupPeer::UserSelects(std::size_t index) {
    if (index < items_.size()) {
        ShowSelection(static_cast<int>(index));
        radioGroup_.UserSelects(static_cast<int>(index));
    }
}

void RadioGroupPeer::ShowSelection(int selected) {
    for (std::size_t index = 0; index < items_.size(); ++index) {
        SetChecked(items_[index], static_cast<int>(index) == selected);
    }
    MoveTabStopToSelection(selected);
}

// Rows of equal height share the frame below its caption.
Bounds RadioGroupPeer::ItemBounds(std::size_t index) const {
    const Bounds& frame = radioGroup_.bounds();
    const int count = static_cast<int>(radioGroup_.items().size());
    const int rowHeight = (frame.height - kCaptionHeight - kBottomMargin) / count;
    return {frame.left + kFrameMargin,
            frame.top + kCaptionHeight + static_cast<int>(index) * rowHeight,
            frame.width - 2 * kFrameMargin, rowHeight};
}

// Tab enters the group at the selected item, or at the first when none is:
// the dialog manager goes to the next window with WS_TABSTOP.
void RadioGroupPeer::MoveTabStopToSelection(int selected) {
    const auto entry = static_cast<std::size_t>(std::max(selected, 0));
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const LONG_PTR style = GetWindowLongPtrW(items_[index], GWL_STYLE);
        const LONG_PTR tabStop = index == entry ? WS_TABSTOP : 0;
        SetWindowLongPtrW(items_[index], GWL_STYLE, (style & ~LONG_PTR{WS_TABSTOP}) | tabStop);
    }
}

}  // namespace ui::win32
