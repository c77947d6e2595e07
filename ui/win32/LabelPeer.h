#pragma once

#include "ui/win32/NativeControl.h"

namespace ui::win32 {

class LabelPeer final : public NativeControl {
public:
    LabelPeer(Label& label, ChildFactory& factory);

    void StateChanged() override;
    bool Owns(HWND window) const override { return window == window_; }

private:
    void FitText();

    Label& label_;
    HWND window_;
};

}  // namespace ui::win32
