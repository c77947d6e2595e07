#pragma once

#include <functional>

#include "ui/win32/NativeControl.h"

namespace ui::win32 {

// A push button that the mouse clicks without giving it the focus: it has no
// WS_TABSTOP, and its mouse handling is its own because a button's sets the
// focus on a press.
class SpeedButtonPeer final : public NativeControl {
public:
    // `beforeClick` runs before each click's handler.
    SpeedButtonPeer(SpeedButton& button, PeerFactory& factory, std::function<void()> beforeClick);

    void UserActs(HWND window, WORD notification) override;

private:
    SpeedButton& button_;
    std::function<void()> beforeClick_;
};

}  // namespace ui::win32
