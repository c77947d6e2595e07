#pragma once

#include <FL/Fl_Widget.H>

#include "ui/fltk/NativeControl.h"

namespace ui::fltk {

// Like a static text: it starts at the control's edge and is not clipped.
class LabelPeer final : public Fl_Widget, public NativeControl {
public:
    LabelPeer(Label& label, const Bounds& screenBounds);

protected:
    void draw() override;

private:
    Label& label_;
};

}  // namespace ui::fltk
