#pragma once

#include "ui/win32/NativeControl.h"

namespace ui::win32 {

// A CBS_DROPDOWN combo box: an edit field over a list that drops down.
class ComboBoxPeer final : public NativeControl {
public:
    ComboBoxPeer(ComboBox& comboBox, PeerFactory& factory);

    void UserActs(HWND window, WORD notification) override;
    void ReadUserInput() override;

private:
    void ShowState() override;
    void FitToFont(const Scaling& scaling) override;

    ComboBox& comboBox_;
    HWND window_;
};

}  // namespace ui::win32
