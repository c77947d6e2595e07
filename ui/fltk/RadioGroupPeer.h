#pragma once

#include <FL/Fl_Group.H>
#include <FL/Fl_Round_Button.H>
#include <vector>

#include "ui/fltk/NativeControl.h"

namespace ui::fltk {

// A group box with one column of radio buttons. It is one tab stop, and the
// arrow keys move the selection within it.
class RadioGroupPeer final : public Fl_Group, public NativeControl {
public:
    RadioGroupPeer(RadioGroup& group, const Bounds& screenBounds);

    int handle(int event) override;
    // Tab enters at the selected item, or at the first when none is.
    void Focus() override;

protected:
    void draw() override;

private:
    void ShowState() override;
    void UserClicked(const Fl_Widget& button);
    int FocusedIndex() const;

    RadioGroup& group_;
    std::vector<Fl_Round_Button*> buttons_;
};

}  // namespace ui::fltk
