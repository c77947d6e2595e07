#pragma once

#include <FL/Fl_Group.H>
#include <FL/Fl_Menu_Item.H>
#include <vector>

#include "ui/fltk/NativeControl.h"

namespace ui::fltk {

class ComboField;
class DropButton;

// A drop-down combo box: an editable text field and an arrow button that
// drops the list of items down.
class ComboBoxPeer final : public Fl_Group, public NativeControl {
public:
    ComboBoxPeer(ComboBox& combo, const Bounds& screenBounds);

    int handle(int event) override;
    void Focus() override;

    // Selects the next (1) or previous (-1) item; with none selected, the first.
    void Step(int step);
    void DropDown();
    void UserTyped();

private:
    void ShowState() override;
    void Choose(int index);
    void SelectAllText();

    ComboBox& combo_;
    ComboField* field_;
    DropButton* button_;
    std::vector<Fl_Menu_Item> menu_;
};

}  // namespace ui::fltk
