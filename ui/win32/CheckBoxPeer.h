#pragma once

#include "ui/win32/NativeControl.h"

namespace ui::win32 {

class CheckBoxPeer final : public NativeControl {
public:
    CheckBoxPeer(CheckBox& checkBox, ChildFactory& factory);

    void StateChanged() override;
    bool Owns(HWND window) const override { return window == window_; }
    void UserActs(HWND window, WORD notification) override;
    void ReadUserInput() override;

private:
    CheckBox& checkBox_;
    HWND window_;
};

}  // namespace ui::win32
