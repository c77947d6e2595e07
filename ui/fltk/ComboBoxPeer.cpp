/*
 * Builds a combo box from an FLTK group holding a text field and an arrow button. Both children
 * pass their events to the owning ComboBoxPeer, which drops the list down, steps through the items
 * or reports typed text. Picks and steps meet in Choose, which updates the ComboBox first and then
 * copies its text into the field. Changes made by code come in through ShowState instead.
 */
#include "ui/fltk/ComboBoxPeer.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/fl_draw.H>
#include <algorithm>

#include "ui/fltk/Scale.h"
#include "ui/fltk/Theme.h"

namespace ui::fltk {

// Tab goes to the window even over a selection, Up and Down step through the
// items, F4 and Alt+Up/Down drop the list down. The combo box's frame shows
// whether the field has the focus.
class ComboField final : public Fl_Input {
public:
    ComboField(int x, int y, int w, int h, ComboBoxPeer& owner) : Fl_Input(x, y, w, h), owner_(owner) {
        box(FL_FLAT_BOX);
        // Runs the callback at each edit, so the selected index follows the text while it is being
        // typed.
        when(FL_WHEN_CHANGED);
        callback([](Fl_Widget* field, void*) { static_cast<ComboField*>(field)->owner_.UserTyped(); });
    }

    int handle(int event) override {
        if (event == FL_FOCUS || event == FL_UNFOCUS) {
            // The event is not used up here: it goes on to Fl_Input below, which still has to
            // handle the focus itself.
            owner_.box(event == FL_FOCUS ? kFocusedFieldBox : kFieldBox);
            owner_.redraw();
        }
        if (event == FL_KEYBOARD) {
            const int key = Fl::event_key();
            const bool vertical = key == FL_Up || key == FL_Down;
            const bool alt = Fl::event_state(FL_ALT) != 0;
            // F4 counts only without Alt, so Alt+F4 does not drop the list down.
            if ((key == FL_F + 4 && !alt) || (vertical && alt)) {
                owner_.DropDown();
                return 1;
            }
            if (vertical) {
                owner_.Step(key == FL_Down ? 1 : -1);
                return 1;
            }
            if (key == FL_Tab) {
                return 0;
            }
        }
        return Fl_Input::handle(event);
    }

private:
    ComboBoxPeer& owner_;
};

// The arrow button never takes the focus. Its own box and colour are those of
// the list it drops down.
class DropButton final : public Fl_Menu_Button {
public:
    DropButton(int x, int y, int w, int h, ComboBoxPeer& owner) : Fl_Menu_Button(x, y, w, h), owner_(owner) {
        clear_visible_focus();
        box(kListBox);
        color(FL_BACKGROUND2_COLOR);
    }

    int handle(int event) override {
        // Taking the push here keeps Fl_Menu_Button from popping up a menu of its own; the list
        // comes from the owner's menu_.
        if (event == FL_PUSH) {
            owner_.DropDown();
            return 1;
        }
        return 0;
    }

protected:
    void draw() override {
        draw_box(FL_FLAT_BOX, color());
        fl_color(labelcolor());
        const int half = Scaled(3);
        const int top = y() + (h() - half) / 2;
        const int centre = x() + w() / 2;
        // Draws a triangle pointing down, each row one pixel shorter at both ends: with half at 3,
        // the rows are 7, 5, 3 and 1 pixels wide.
        for (int row = 0; row <= half; ++row) {
            fl_xyline(centre - half + row, top + row, centre + half - row);
        }
    }

private:
    ComboBoxPeer& owner_;
};

ComboBoxPeer::ComboBoxPeer(ComboBox& combo, const Bounds& screenBounds)
    : Fl_Group(screenBounds.left, screenBounds.top, screenBounds.width, screenBounds.height),
      NativeControl(combo, *this),
      combo_(combo) {
    box(kFieldBox);
    color(FL_BACKGROUND2_COLOR);
    const int innerLeft = x() + Fl::box_dx(box());
    const int innerTop = y() + Fl::box_dy(box());
    const int innerHeight = h() - Fl::box_dh(box());
    // The button is a square as high as the inside of the frame, and the field gets the remaining
    // width.
    const int buttonWidth = innerHeight;
    const int fieldWidth = w() - Fl::box_dw(box()) - buttonWidth;
    // The Fl_Group constructor made this the current group, so both widgets become its children,
    // which it also deletes. end() stops later widgets from joining.
    field_ = new ComboField(innerLeft, innerTop, fieldWidth, innerHeight, *this);
    button_ = new DropButton(innerLeft + fieldWidth, innerTop, buttonWidth, innerHeight, *this);
    end();
    for (const std::string& item : combo_.items()) {
        Fl_Menu_Item menuItem{};
        // The menu item points into the string held by the ComboBox, so those items must stay
        // unchanged while this peer exists.
        menuItem.text = item.c_str();
        menu_.push_back(menuItem);
    }
    // An entry with null text marks the end of the menu for FLTK.
    menu_.push_back(Fl_Menu_Item{});
    // Needs field_, which ShowState writes to.
    StateChanged();
}

// Keys that the field left go to the window, not to FLTK's arrow navigation.
int ComboBoxPeer::handle(int event) { return event == FL_KEYBOARD ? 0 : Fl_Group::handle(event); }

void ComboBoxPeer::Focus() {
    field_->take_focus();
    SelectAllText();
}

void ComboBoxPeer::Step(int step) {
    const int count = static_cast<int>(combo_.items().size());
    if (count == 0) {
        return;
    }
    const int current = combo_.selectedIndex();
    // Stops at either end without wrapping: with three items, Down at 2 stays at 2. With no
    // selection, as after typing text that matches no item, both directions pick item 0.
    Choose(current == kNoSelection ? 0 : std::clamp(current + step, 0, count - 1));
}

void ComboBoxPeer::DropDown() {
    // Comes before the check for items, so the field gets the focus even when there is no list to
    // show.
    field_->take_focus();
    if (combo_.items().empty()) {
        return;
    }
    // Without an initial item FLTK drops the list below the box, not over it.
    const Fl_Menu_Item* picked = menu_.front().pulldown(x(), y(), w(), h(), nullptr, button_);
    // Null means the list was dismissed without a pick, which leaves text and selection alone.
    // Otherwise the distance from the start of menu_ is the item's index, as both lists have the
    // same order.
    if (picked != nullptr) {
        Choose(static_cast<int>(picked - menu_.data()));
    }
}

void ComboBoxPeer::UserTyped() { combo_.UserTypes(field_->value()); }

// Setting the value from code does not run the field's callback, so this does not come back as
// typing.
void ComboBoxPeer::ShowState() { field_->value(combo_.text().c_str()); }

void ComboBoxPeer::Choose(int index) {
    combo_.UserSelects(index);
    // UserSelects does not notify the peer, so the field has to be refreshed here.
    field_->value(combo_.text().c_str());
    SelectAllText();
}

// Puts the cursor at the end and the mark at 0, so the next typed character replaces the whole
// text.
void ComboBoxPeer::SelectAllText() { field_->position(field_->size(), 0); }

}  // namespace ui::fltk
