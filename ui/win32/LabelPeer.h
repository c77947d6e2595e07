/*
 * Shows a label in one static window, widened when its text needs more room.
 */
#pragma once

#include "ui/win32/NativeControl.h"

namespace ui::win32 {

class LabelPeer final : public NativeControl {
public:
    LabelPeer(Label& label, PeerFactory& factory);

private:
    void FitToFont(const Scaling& scaling) override;

    Label& label_;
    HWND window_;
};

}  // namespace ui::win32
