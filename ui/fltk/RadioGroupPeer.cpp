/*
 * Builds the radio buttons and keeps them and the RadioGroup in step. A click or an arrow key goes
 * through UserSelects to the group, while ShowState carries the group's selection back to the
 * buttons. buttons_ has the order of the group's items, so a position in it serves as the item
 * index throughout.
 */
#include "ui/fltk/RadioGroupPeer.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <algorithm>

#include "ui/fltk/Scale.h"
#include "ui/fltk/Theme.h"

namespace ui::fltk {

// The items share the height below the caption as a Delphi radio group
// arranges them.
RadioGroupPeer::RadioGroupPeer(RadioGroup& group, const Bounds& screenBounds)
    : Fl_Group(screenBounds.left, screenBounds.top, screenBounds.width, screenBounds.height),
      NativeControl(group, *this),
      group_(group) {
    // fl_height() measures the current font, so the font is set first; draw() uses the same one.
    fl_font(labelfont(), labelsize());
    // At least 1, so that a group without items does not divide by zero.
    const int count = std::max(1, static_cast<int>(group_.items().size()));
    const int space = h() - fl_height() - Scaled(5);
    const int itemHeight = space / count;
    // Half of the division's remainder goes above the first item: 103 pixels for 4 items give 25
    // each, 3 left over and 1 on top.
    const int firstTop = y() + fl_height() + Scaled(1) + space % count / 2;
    for (const std::string& item : group_.items()) {
        const int top = firstTop + itemHeight * static_cast<int>(buttons_.size());
        // The open group adopts the button and deletes it later. FLTK keeps the label's pointer,
        // not a copy, so the item's string must outlive the button.
        auto* button = new Fl_Round_Button(x() + Scaled(8), top, w() - Scaled(10), itemHeight, item.c_str());
        button->type(FL_RADIO_BUTTON);
        UseThemeIndicator(*button);
        button->callback([](Fl_Widget* clicked, void*) {
            static_cast<RadioGroupPeer*>(clicked->parent())->UserClicked(*clicked);
        });
        buttons_.push_back(button);
    }
    end();
    StateChanged();
}

int RadioGroupPeer::handle(int event) {
    if (event != FL_KEYBOARD) {
        return Fl_Group::handle(event);
    }
    const int key = Fl::event_key();
    const int step = key == FL_Down || key == FL_Right ? 1 : key == FL_Up || key == FL_Left ? -1 : 0;
    if (step == 0 || buttons_.empty()) {
        // Left unhandled, Tab goes on to the parent, which moves the focus out of the group.
        return 0;
    }
    const int count = static_cast<int>(buttons_.size());
    // Adding count keeps the sum from going negative: of 3 items, Up from 0 gives 2 and Down from
    // 2 gives 0.
    const int next = (FocusedIndex() + step + count) % count;
    Fl_Round_Button& button = *buttons_[static_cast<size_t>(next)];
    button.take_focus();
    // setonly() runs no callback, so the group is told directly.
    button.setonly();
    group_.UserSelects(next);
    return 1;
}

void RadioGroupPeer::Focus() {
    const int selected = group_.selectedIndex();
    if (!buttons_.empty()) {
        buttons_[static_cast<size_t>(selected == kNoSelection ? 0 : selected)]->take_focus();
    }
}

// A frame with the caption in its top edge, like a Windows group box.
void RadioGroupPeer::draw() {
    // When only children need drawing, the background and the frame stay as they are.
    if (damage() & ~FL_DAMAGE_CHILD) {
        draw_box(FL_FLAT_BOX, color());
        fl_font(labelfont(), labelsize());
        const int textHeight = fl_height();
        const int frameTop = y() + textHeight / 2 - 1;
        draw_box(kGroupFrame, x(), frameTop, w(), y() + h() - frameTop, color());
        const int textLeft = x() + Scaled(8);
        fl_color(color());
        // Blanks the frame's top line behind the caption.
        fl_rectf(textLeft, y(), static_cast<int>(fl_width(group_.text().c_str())), textHeight);
        fl_color(labelcolor());
        DrawTextLine(group_.text(), textLeft, y());
    }
    draw_children();
}

// value() runs no callback, so this does not come back as a user's choice. An index that matches
// no button turns them all off.
void RadioGroupPeer::ShowState() {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->value(static_cast<int>(i) == group_.selectedIndex());
    }
}

void RadioGroupPeer::UserClicked(const Fl_Widget& button) {
    const auto clicked = std::find(buttons_.begin(), buttons_.end(), &button);
    group_.UserSelects(static_cast<int>(clicked - buttons_.begin()));
}

int RadioGroupPeer::FocusedIndex() const {
    const auto focused = std::find(buttons_.begin(), buttons_.end(), Fl::focus());
    return focused == buttons_.end() ? 0 : static_cast<int>(focused - buttons_.begin());
}

}  // namespace ui::fltk
