/*
 * Ties a Win32 check box to the CheckBox it shows and changes.
 */
#pragma once

#include "ui/win32/NativeControl.h"

namespace ui::win32 {

class CheckBoxPeer final : public NativeControl {
public:
    CheckBoxPeer(CheckBox& checkBox, PeerFactory& factory);

    void UserActs(HWND window, WORD notification) override;
    void ReadUserInput() override;

private:
    void ShowState() override;

    // Must outlive this peer.
    CheckBox& checkBox_;
    HWND window_;
};

}  // namespace ui::win32
