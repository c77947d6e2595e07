/*
 * Makes the FLTK widget for a ui control and keeps the two in step. CreateNativeControl sends a
 * visitor into the control, and the matching Visit creates the widget at scaled bounds in the FLTK
 * group that is current. State flows from the control to the widget through StateChanged and
 * ShowState, while clicks and keys flow back through callbacks and handle to the control. The
 * constructors call StateChanged last, because ShowState may touch child widgets that must exist
 * by then.
 */
#include "ui/fltk/NativeControls.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_draw.H>
#include <algorithm>
#include <vector>

#include "ui/fltk/Scale.h"

namespace ui::fltk {

NativeControl::NativeControl(Control& control, Fl_Widget& widget)
    : control_(control), widget_(widget) {
    // The derived part does not exist yet, so its ShowState cannot be reached from here; the
    // derived constructors call StateChanged themselves.
    control_.AttachPeer(this);
}

// Detaches the control, so that it is not left with a pointer to a widget that is gone.
NativeControl::~NativeControl() { control_.AttachPeer(nullptr); }

// Fl_Widget::contains walks up from the focused widget through its parents, so a combo box or
// radio group counts as focused when one of its children is. With no focus at all the answer is
// false.
bool NativeControl::HasFocus() const { return widget_.contains(Fl::focus()) != 0; }

void NativeControl::Focus() { widget_.take_focus(); }

void NativeControl::StateChanged() {
    if (control_.visible()) {
        widget_.show();
    } else {
        widget_.hide();
    }
    ShowState();
}

namespace {

// Draws one line of text with its top at `top`, without FLTK's label markup.
void DrawPlainText(const std::string& text, int left, int top) {
    // fl_draw places text by its baseline, which lies one descent above the bottom of the line:
    // top 10, height 16 and descent 4 give 10 + 16 - 4 = 22.
    fl_draw(text.c_str(), left, top + fl_height() - fl_descent());
}

class LabelWidget final : public Fl_Widget, public NativeControl {
public:
    LabelWidget(Label& label, const Bounds& r)
        : Fl_Widget(r.left, r.top, r.width, r.height), NativeControl(label, *this), label_(label) {
        clear_visible_focus();
        StateChanged();
    }

protected:
    // Like a static text, which starts at the control's edge and is not clipped.
    void draw() override {
        // The font must be set before DrawPlainText, which measures the current font to find the
        // baseline.
        fl_font(labelfont(), labelsize());
        fl_color(labelcolor());
        DrawPlainText(label_.text(), x(), y());
    }

private:
    Label& label_;
};

class ComboBoxWidget;

// The text field: Tab goes to the window even over a selection, Up and Down
// step through the items, F4 and Alt+Up/Down drop the list down.
class ComboField final : public Fl_Input {
public:
    // The owner is still being constructed when this runs, so the reference is stored and not
    // used.
    ComboField(int x, int y, int w, int h, ComboBoxWidget& owner)
        : Fl_Input(x, y, w, h), owner_(owner) {}

    int handle(int event) override;

private:
    ComboBoxWidget& owner_;
};

// The arrow button, which never takes the focus; its box and colour are those
// of the drop-down list.
class DropButton final : public Fl_Menu_Button {
public:
    DropButton(int x, int y, int w, int h, ComboBoxWidget& owner)
        : Fl_Menu_Button(x, y, w, h), owner_(owner) {
        clear_visible_focus();
        box(FL_BORDER_BOX);
        color(FL_BACKGROUND2_COLOR);
    }

    int handle(int event) override;

protected:
    void draw() override {
        draw_box(FL_UP_BOX, x(), y(), w(), h(), FL_BACKGROUND_COLOR);
        fl_color(labelcolor());
        // The arrow is a stack of shrinking lines: with half = 3 the rows are 7, 5, 3 and 1 pixels
        // wide, ending in a point at the centre.
        const int half = Scaled(3);
        const int top = y() + (h() - half) / 2;
        const int centre = x() + w() / 2;
        for (int row = 0; row <= half; ++row) {
            fl_xyline(centre - half + row, top + row, centre + half - row);
        }
    }

private:
    ComboBoxWidget& owner_;
};

// An editable field and a drop button inside one frame. The control holds the text and the
// selection; the field is refreshed from it after a choice, and typing is reported to it on each
// change.
class ComboBoxWidget final : public Fl_Group, public NativeControl {
public:
    ComboBoxWidget(ComboBox& combo, const Bounds& r)
        : Fl_Group(r.left, r.top, r.width, r.height), NativeControl(combo, *this), combo_(combo) {
        box(FL_DOWN_BOX);
        color(FL_BACKGROUND2_COLOR);
        const int inner = h() - Fl::box_dh(box());
        const int left = x() + Fl::box_dx(box());
        const int top = y() + Fl::box_dy(box());
        // The button is square and the field takes the rest: in a box of 200 by 24 with a frame of
        // 2 pixels a side, inner is 20 and the field is 200 - 4 - 20 = 176 wide.
        const int buttonWidth = inner;
        field_ = new ComboField(left, top, w() - Fl::box_dw(box()) - buttonWidth, inner, *this);
        field_->box(FL_FLAT_BOX);
        // The callback runs on each edit by the user. Setting value() from code does not run it,
        // so ShowState and Choose are not reported back as typing.
        field_->when(FL_WHEN_CHANGED);
        field_->callback([](Fl_Widget* field, void*) {
            static_cast<ComboBoxWidget*>(field->parent())->UserTyped();
        });
        button_ = new DropButton(field_->x() + field_->w(), top, buttonWidth, inner, *this);
        // The Fl_Group constructor made this group current, which is how the field and the button
        // became its children. Without end() the next control's widget would land in here too.
        end();
        for (const std::string& item : combo_.items()) {
            Fl_Menu_Item menuItem{};
            // The menu item keeps this pointer and not a copy of the text, so the item strings
            // must stay in place for as long as the menu is used.
            menuItem.text = item.c_str();
            menu_.push_back(menuItem);
        }
        // An item with null text ends an FLTK menu; pulldown reads up to it.
        menu_.push_back(Fl_Menu_Item{});
        StateChanged();
    }

    // Unhandled keys go to the window, not to FLTK's arrow-key navigation.
    int handle(int event) override { return event == FL_KEYBOARD ? 0 : Fl_Group::handle(event); }

    void Focus() override {
        field_->take_focus();
        SelectAllText();
    }

    // Moves the selection without wrapping: among 5 items, a step of 1 from index 4 stays at 4.
    // With nothing selected, either direction picks the first item.
    void Step(int step) {
        const int count = static_cast<int>(combo_.items().size());
        if (count == 0) {
            return;
        }
        const int current = combo_.selectedIndex();
        Choose(current == kNoSelection ? 0 : std::clamp(current + step, 0, count - 1));
    }

    // Runs the list and returns when it is closed. The focus goes to the field first, so that
    // typing continues there whether or not an item was picked.
    void DropDown() {
        field_->take_focus();
        if (combo_.items().empty()) {
            return;
        }
        const int selected = combo_.selectedIndex();
        const Fl_Menu_Item* initial = selected == kNoSelection ? nullptr : &menu_[static_cast<size_t>(selected)];
        // The list is placed against the whole combo box, while button_ lends it its box, colours
        // and font. The result is null when the list is dismissed without a choice.
        const Fl_Menu_Item* picked = menu_.front().pulldown(x(), y(), w(), h(), initial, button_);
        if (picked != nullptr) {
            // The picked item points into menu_, whose order is that of the control's items, so
            // the difference is the item's index.
            Choose(static_cast<int>(picked - menu_.data()));
        }
    }

private:
    void ShowState() override { field_->value(combo_.text().c_str()); }

    void UserTyped() { combo_.UserTypes(field_->value()); }

    // Tells the control first and then reads the text back from it, so the field shows what the
    // control holds after the selection.
    void Choose(int index) {
        combo_.UserSelects(index);
        field_->value(combo_.text().c_str());
        SelectAllText();
    }

    // The cursor goes to the end and the mark to 0, which selects everything, and the next key
    // typed replaces it.
    void SelectAllText() { field_->position(field_->size(), 0); }

    ComboBox& combo_;
    ComboField* field_;
    DropButton* button_;
    std::vector<Fl_Menu_Item> menu_;
};

int ComboField::handle(int event) {
    if (event == FL_KEYBOARD) {
        const int key = Fl::event_key();
        const bool vertical = key == FL_Up || key == FL_Down;
        // This must come before the plain arrow test, or Alt+Down would step to the next item
        // instead of opening the list.
        if (key == FL_F + 4 || (vertical && Fl::event_state(FL_ALT))) {
            owner_.DropDown();
            return 1;
        }
        if (vertical) {
            owner_.Step(key == FL_Down ? 1 : -1);
            return 1;
        }
        // Answering 0 sends the key on to the parents. ComboBoxWidget refuses keyboard events as
        // well, so Tab reaches the window.
        if (key == FL_Tab) {
            return 0;
        }
    }
    return Fl_Input::handle(event);
}

// Fl_Menu_Button's own handling is bypassed, so that a press opens the list through DropDown, with
// the focus and the selection handled there.
int DropButton::handle(int event) {
    if (event == FL_PUSH) {
        owner_.DropDown();
        return 1;
    }
    return 0;
}

// A group box with one column of radio buttons; it is one tab stop, and the
// arrow keys move the selection within it.
class RadioGroupWidget final : public Fl_Group, public NativeControl {
public:
    RadioGroupWidget(RadioGroup& group, const Bounds& r)
        : Fl_Group(r.left, r.top, r.width, r.height), NativeControl(group, *this), group_(group) {
        // Set before fl_height() is used below, which measures whichever font is current.
        fl_font(labelfont(), labelsize());
        // At least 1, so that a group without items does not divide by zero.
        const int count = std::max(1, static_cast<int>(group_.items().size()));
        const int space = h() - fl_height() - Scaled(5);
        const int itemHeight = space / count;
        // Half of what the division leaves over goes above the first item. With h() 105, a text
        // height of 14, Scaled(5) = 5, Scaled(1) = 1 and 3 items, space is 86, each item gets 28,
        // and the first starts at y() + 14 + 1 + 1.
        const int firstTop = y() + fl_height() + Scaled(1) + space % count / 2;
        for (const std::string& item : group_.items()) {
            auto* button = new Fl_Round_Button(x() + Scaled(8), firstTop + itemHeight * static_cast<int>(buttons_.size()),
                                               w() - Scaled(10), itemHeight, item.c_str());
            // FLTK clears the other radio buttons of the same parent on a click, so the callback
            // only has to report the new one.
            button->type(FL_RADIO_BUTTON);
            button->callback([](Fl_Widget* clicked, void*) {
                static_cast<RadioGroupWidget*>(clicked->parent())->UserClicked(*clicked);
            });
            buttons_.push_back(button);
        }
        end();
        StateChanged();
    }

    // Arrow keys come here because the focused button does not use them. Other keys are refused
    // and travel on to the window.
    int handle(int event) override {
        if (event != FL_KEYBOARD) {
            return Fl_Group::handle(event);
        }
        const int key = Fl::event_key();
        const int step = key == FL_Down || key == FL_Right ? 1 : key == FL_Up || key == FL_Left ? -1 : 0;
        if (step == 0 || buttons_.empty()) {
            return 0;
        }
        const int count = static_cast<int>(buttons_.size());
        // Adding count keeps the remainder from going negative, so the selection wraps: with 3
        // buttons, up from 0 gives (0 - 1 + 3) % 3 = 2.
        const int next = (FocusedIndex() + step + count) % count;
        buttons_[static_cast<size_t>(next)]->take_focus();
        // setonly() turns the siblings off but runs no callback, so the control has to be told
        // separately.
        buttons_[static_cast<size_t>(next)]->setonly();
        group_.UserSelects(next);
        return 1;
    }

    // Tab enters at the selected item, or at the first when none is.
    void Focus() override {
        const int selected = group_.selectedIndex();
        if (!buttons_.empty()) {
            buttons_[static_cast<size_t>(selected == kNoSelection ? 0 : selected)]->take_focus();
        }
    }

protected:
    // A frame with the caption in its top edge, like a Windows group box.
    void draw() override {
        // When only a child needs redrawing the frame is left alone, since filling the background
        // would wipe out buttons that are not due to be drawn.
        if (damage() & ~FL_DAMAGE_CHILD) {
            draw_box(FL_FLAT_BOX, color());
            fl_font(labelfont(), labelsize());
            const int textHeight = fl_height();
            // The frame's top edge runs through the middle of the caption: a text height of 14
            // puts it 6 pixels down.
            const int frameTop = y() + textHeight / 2 - 1;
            draw_box(FL_ENGRAVED_FRAME, x(), frameTop, w(), y() + h() - frameTop, color());
            const int textLeft = x() + Scaled(8);
            fl_color(color());
            // Clears the stretch of frame behind the caption before the text goes over it.
            fl_rectf(textLeft, y(), static_cast<int>(fl_width(group_.text().c_str())), textHeight);
            fl_color(labelcolor());
            DrawPlainText(group_.text(), textLeft, y());
        }
        draw_children();
    }

private:
    void ShowState() override {
        for (size_t i = 0; i < buttons_.size(); ++i) {
            buttons_[i]->value(static_cast<int>(i) == group_.selectedIndex());
        }
    }

    void UserClicked(const Fl_Widget& button) {
        group_.UserSelects(static_cast<int>(std::find(buttons_.begin(), buttons_.end(), &button) - buttons_.begin()));
    }

    // Falls back to 0 when no button of this group has the focus.
    int FocusedIndex() const {
        const auto focused = std::find(buttons_.begin(), buttons_.end(), Fl::focus());
        return focused == buttons_.end() ? 0 : static_cast<int>(focused - buttons_.begin());
    }

    RadioGroup& group_;
    std::vector<Fl_Round_Button*> buttons_;
};

class CheckBoxWidget final : public Fl_Check_Button, public NativeControl {
public:
    CheckBoxWidget(CheckBox& box, const Bounds& r)
        : Fl_Check_Button(r.left, r.top, r.width, r.height, box.text().c_str()),
          NativeControl(box, *this),
          box_(box) {
        callback([](Fl_Widget* clicked, void*) {
            auto* self = static_cast<CheckBoxWidget*>(clicked);
            // FLTK has already toggled the button when the callback runs, so value() is the new
            // state.
            self->box_.UserChecks(self->value() != 0);
        });
        StateChanged();
    }

private:
    void ShowState() override { value(box_.checked()); }

    CheckBox& box_;
};

class SpeedButtonWidget final : public Fl_Button, public NativeControl {
public:
    SpeedButtonWidget(SpeedButton& button, const Bounds& r, const Dispatcher& dispatch)
        : Fl_Button(r.left, r.top, r.width, r.height, button.text().c_str()),
          NativeControl(button, *this),
          button_(button),
          dispatch_(dispatch) {
        clear_visible_focus();
        callback([](Fl_Widget* clicked, void*) {
            auto* self = static_cast<SpeedButtonWidget*>(clicked);
            // The handler goes through the dispatcher and not straight from FLTK's callback. The
            // lambda holds a bare pointer, so the widget must still exist when it is run.
            self->dispatch_([self] { self->button_.Click(); });
        });
        StateChanged();
    }

    // Fl_Button takes the focus on a click unless it refuses it here.
    int handle(int event) override { return event == FL_FOCUS ? 0 : Fl_Button::handle(event); }

private:
    SpeedButton& button_;
    // A copy, because the widget outlives the Builder that passed the dispatcher on.
    Dispatcher dispatch_;
};

// Visit returns nothing, so the new widget is handed over in built. The current FLTK group owns
// it, not the Builder.
class Builder final : public ControlVisitor {
public:
    explicit Builder(const Dispatcher& dispatch) : dispatch_(dispatch) {}

    void Visit(Label& control) override { built = new LabelWidget(control, Scaled(control.bounds())); }
    void Visit(ComboBox& control) override { built = new ComboBoxWidget(control, Scaled(control.bounds())); }
    void Visit(RadioGroup& control) override {
        built = new RadioGroupWidget(control, Scaled(control.bounds()));
    }
    void Visit(CheckBox& control) override { built = new CheckBoxWidget(control, Scaled(control.bounds())); }
    void Visit(SpeedButton& control) override {
        built = new SpeedButtonWidget(control, Scaled(control.bounds()), dispatch_);
    }

    NativeControl* built = nullptr;

private:
    const Dispatcher& dispatch_;
};

}  // namespace

// Call this while the parent group is still open. Accept must lead to one of the Visit methods,
// since built is null until then.
NativeControl& CreateNativeControl(Control& control, const Dispatcher& dispatch) {
    Builder builder(dispatch);
    control.Accept(builder);
    return *builder.built;
}

}  // namespace ui::fltk
