#pragma once

#include <vector>

#include "ui/win32/NativeControl.h"

namespace ui::win32 {

// A group box with one auto radio button per item, one item per row. The
// radio buttons are the form window's children, not the group box's, so that
// the dialog manager navigates them and their notifications reach the form.
class RadioGroupPeer final : public NativeControl {
public:
    RadioGroupPeer(RadioGroup& radioGroup, PeerFactory& factory);

    void UserActs(HWND window, WORD notification) override;
    void ReadUserInput() override;

private:
    void ShowState() override;
    Bounds ItemBounds(std::size_t index) const;
    void MoveTabStopToSelection();

    RadioGroup& radioGroup_;
    std::vector<HWND> items_;
};

}  // namespace ui::win32
