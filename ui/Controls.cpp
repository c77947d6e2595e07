/*
 * Keeps the state of the controls apart from any native widget. Construction registers a control
 * with its form, and later changes arrive either from code through the setters or from a backend
 * through the User* calls. Both routes share the same range checks, but only the setters end in
 * NotifyPeer, so a peer is not told about a change it has just reported.
 */
#include "ui/Controls.h"

#include <algorithm>

#include "ui/Form.h"

namespace ui {

Control::Control(Form& form, std::string name, Bounds bounds, std::string text, int tabOrder)
    : name_(std::move(name)), bounds_(bounds), text_(std::move(text)), tabOrder_(tabOrder) {
    // The form stores only this address. The derived part does not exist yet, so Place must not
    // call anything virtual such as Accept.
    form.Place(*this);
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    NotifyPeer();
}

void Control::NotifyPeer() {
    // Without a peer the change just stays in the control, for a peer attached later to read.
    if (peer_ != nullptr) {
        peer_->StateChanged();
    }
}

Label::Label(Form& form, std::string name, Bounds bounds, std::string text)
    : Control(form, std::move(name), bounds, std::move(text), kNoTabStop) {}

ComboBox::ComboBox(Form& form, std::string name, Bounds bounds, std::vector<std::string> items,
                   int tabOrder)
    : Control(form, std::move(name), bounds, "", tabOrder), items_(std::move(items)) {}

void ComboBox::setSelectedIndex(int index) {
    Select(index);
    NotifyPeer();
}

void ComboBox::UserSelects(int index) { Select(index); }

void ComboBox::UserTypes(std::string text) {
    const auto match = std::find(items_.begin(), items_.end(), text);
    // Only an exact, case-sensitive match selects, and among equal items the first wins: typing
    // "b" into {"a", "b", "b"} gives 1. The search must come before the move, which empties text.
    selectedIndex_ = match == items_.end() ? kNoSelection : static_cast<int>(match - items_.begin());
    SetTextState(std::move(text));
}

void ComboBox::Select(int index) {
    // With three items, 0 to 2 pass; 3 or -1 clears both the selection and the text.
    const bool valid = index >= 0 && index < static_cast<int>(items_.size());
    selectedIndex_ = valid ? index : kNoSelection;
    SetTextState(valid ? items_[static_cast<size_t>(index)] : std::string());
}

RadioGroup::RadioGroup(Form& form, std::string name, Bounds bounds, std::string caption,
                       std::vector<std::string> items, int tabOrder)
    : Control(form, std::move(name), bounds, std::move(caption), tabOrder),
      items_(std::move(items)) {}

void RadioGroup::setSelectedIndex(int index) {
    selectedIndex_ = Valid(index);
    NotifyPeer();
}

void RadioGroup::UserSelects(int index) { selectedIndex_ = Valid(index); }

int RadioGroup::Valid(int index) const {
    return index >= 0 && index < static_cast<int>(items_.size()) ? index : kNoSelection;
}

CheckBox::CheckBox(Form& form, std::string name, Bounds bounds, std::string text, int tabOrder)
    : Control(form, std::move(name), bounds, std::move(text), tabOrder) {}

void CheckBox::setChecked(bool checked) {
    checked_ = checked;
    NotifyPeer();
}

SpeedButton::SpeedButton(Form& form, std::string name, Bounds bounds, std::string text,
                         std::function<void()> onClick)
    : Control(form, std::move(name), bounds, std::move(text), kNoTabStop),
      onClick_(std::move(onClick)) {}

}  // namespace ui
