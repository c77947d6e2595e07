/*
 * Chooses the peer class by double dispatch: Create passes itself to the control's Accept, the
 * matching Visit stores a new peer in created_, and Create returns it. Peers join the current FLTK
 * group, so Create must run before that group's end().
 */
#include "ui/fltk/PeerFactory.h"

#include "ui/fltk/CheckBoxPeer.h"
#include "ui/fltk/ComboBoxPeer.h"
#include "ui/fltk/LabelPeer.h"
#include "ui/fltk/RadioGroupPeer.h"
#include "ui/fltk/Scale.h"
#include "ui/fltk/SpeedButtonPeer.h"

namespace ui::fltk {

NativeControl& PeerFactory::Create(Control& control) {
    control.Accept(*this);
    // Accept must have reached a Visit.
    return *created_;
}

void PeerFactory::Visit(Label& control) { created_ = new LabelPeer(control, Scaled(control.bounds())); }

void PeerFactory::Visit(ComboBox& control) {
    created_ = new ComboBoxPeer(control, Scaled(control.bounds()));
}

void PeerFactory::Visit(RadioGroup& control) {
    created_ = new RadioGroupPeer(control, Scaled(control.bounds()));
}

void PeerFactory::Visit(CheckBox& control) {
    created_ = new CheckBoxPeer(control, Scaled(control.bounds()));
}

void PeerFactory::Visit(SpeedButton& control) {
    created_ = new SpeedButtonPeer(control, Scaled(control.bounds()), dispatch_);
}

}  // namespace ui::fltk
