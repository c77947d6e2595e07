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
        items_.push_back(AddWindow(factory, WC_BUTTONW, radioGroup.items()[index], BS_AUTORADIOBUTTON,
                                   ItemBounds(index), index == 0 ? Group::kOwn : Group::kPrevious));
    }
    StateChanged();
}

// BM_SETCHECK sends no BN_CLICKED, so this never reaches UserActs.
void RadioGroupPeer::ShowState() {
    for (std::size_t index = 0; index < items_.size(); ++index) {
        SetChecked(items_[index], static_cast<int>(index) == radioGroup_.selectedIndex());
    }
    MoveTabStopToSelection();
}

// The arrow keys click the auto radio buttons too.
void RadioGroupPeer::UserActs(HWND /*window*/, WORD notification) {
    if (notification == BN_CLICKED) {
        ReadUserInput();
        MoveTabStopToSelection();
    }
}

void RadioGroupPeer::ReadUserInput() {
    const auto checked = std::find_if(items_.begin(), items_.end(), IsChecked);
    radioGroup_.UserSelects(checked == items_.end() ? kNoSelection
                                                    : static_cast<int>(checked - items_.begin()));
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
void RadioGroupPeer::MoveTabStopToSelection() {
    const auto entry = static_cast<std::size_t>(std::max(radioGroup_.selectedIndex(), 0));
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const LONG_PTR style = GetWindowLongPtrW(items_[index], GWL_STYLE);
        const LONG_PTR tabStop = index == entry ? WS_TABSTOP : 0;
        SetWindowLongPtrW(items_[index], GWL_STYLE, (style & ~LONG_PTR{WS_TABSTOP}) | tabStop);
    }
}

}  // namespace ui::win32
