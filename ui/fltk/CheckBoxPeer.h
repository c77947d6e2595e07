/*
 * Declares the FLTK widget that is at once the native check button and the peer of one CheckBox.
 */
#pragma once

#include <FL/Fl_Check_Button.H>

#include "ui/fltk/NativeControl.h"

namespace ui::fltk {

class CheckBoxPeer final : public Fl_Check_Button, public NativeControl {
public:
    CheckBoxPeer(CheckBox& box, const Bounds& screenBounds);

private:
    void ShowState() override;

    CheckBox& box_;
};

}  // namespace ui::fltk
