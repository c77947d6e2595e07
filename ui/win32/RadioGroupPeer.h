#pragma once

#include <vector>

#include "ui/win32/NativeControl.h"

namespace ui::win32 {

// A group box with one plain radio button per item, one item per row, which
// only a click or an arrow key selects. The radio buttons are the form
// window's children, not the group box's, so that the dialog manager's Tab
// reaches them and their notifications reach the form.
class RadioGroupPeer final : public NativeControl {
public:
    RadioGroupPeer(RadioGroup& radioGroup, PeerFactory& factory);

    void UserActs(HWND window, WORD notification) override;
    bool UserPresses(HWND window, WPARAM key) override;

private:
    void ShowState() override;
    Bounds ItemBounds(std::size_t index) const;
    // items_.size() for a window that is not an item.
    std::size_t IndexOf(HWND window) const;
    void UserSelects(std::size_t index);
    void ShowSelection(int selected);
    void MoveTabStopToSelection(int selected);

    RadioGroup& radioGroup_;
    std::vector<HWND> items_;
};

}  // namespace ui::win32
