#pragma once

#include "ui/win32/NativeControl.h"

namespace ui::win32 {

// A CBS_DROPDOWN combo box: an edit field over a list that drops down.
class ComboBoxPeer final : public NativeControl {
public:
    ComboBoxPeer(ComboBox& comboBox, ChildFactory& factory);

    void StateChanged() override;
    bool Owns(HWND window) const override { return window == window_; }
    void UserActs(HWND window, WORD notification) override;
    void ReadUserInput() override;

private:
    void FitClosedHeight(int height);

    ComboBox& comboBox_;
    HWND window_;
};

}  // namespace ui::win32
