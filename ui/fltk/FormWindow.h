// The native window of a form: a fixed-size dialog with one widget per control,
// built from the form's state when it is created.
#pragma once

#include <FL/Fl_Double_Window.H>
#include <vector>

#include "ui/Form.h"
#include "ui/Platform.h"
#include "ui/fltk/NativeControl.h"

namespace ui::fltk {

class FormWindow final : public Fl_Double_Window, private FormPeer {
public:
    // A click on a speed button runs its handler through `dispatch`.
    FormWindow(Form& form, const Dispatcher& dispatch);
    ~FormWindow() override;

    // Shows the window centred on the primary screen, the focus on the first
    // tab stop.
    void ShowCentred();

    int handle(int event) override;

private:
    void Close() override;
    void OfferOnlyMoveAndClose();
    void MoveFocus(int step);
    NativeControl& NativeOf(const Control& control) const;

    Form& form_;
    std::vector<NativeControl*> controls_;  // the window's children, which it owns
};

}  // namespace ui::fltk
