#pragma once

#include "ui/Platform.h"
#include "ui/fltk/NativeControl.h"

namespace ui::fltk {

// Makes the native peer of each control, at its scaled bounds, in the current
// FLTK group, which owns it.
class PeerFactory final : private ControlVisitor {
public:
    // A click on a speed button runs its handler through `dispatch`.
    explicit PeerFactory(const Dispatcher& dispatch) : dispatch_(dispatch) {}

    NativeControl& Create(Control& control);

private:
    void Visit(Label& control) override;
    void Visit(ComboBox& control) override;
    void Visit(RadioGroup& control) override;
    void Visit(CheckBox& control) override;
    void Visit(SpeedButton& control) override;

    const Dispatcher& dispatch_;
    NativeControl* created_ = nullptr;
};

}  // namespace ui::fltk
