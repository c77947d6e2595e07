// Controls that hold their own state, so that a window's logic runs without a
// display. A backend mirrors them into native widgets through a ControlPeer and
// reports what the user does with the User* calls, which never call back into
// the peer. Nothing here fires a handler when its state is set from code.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

// Pixels at 96 dpi, within the form's client area.
struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

constexpr int kNoTabStop = -1;
constexpr int kNoSelection = -1;

class Form;
class Label;
class ComboBox;
class RadioGroup;
class CheckBox;
class SpeedButton;

class ControlVisitor {
public:
    virtual void Visit(Label& control) = 0;
    virtual void Visit(ComboBox& control) = 0;
    virtual void Visit(RadioGroup& control) = 0;
    virtual void Visit(CheckBox& control) = 0;
    virtual void Visit(SpeedButton& control) = 0;

protected:
    ~ControlVisitor() = default;
};

// The native side of a control. StateChanged is called after code changed the
// control's state; the peer reads the new state from the control.
class ControlPeer {
public:
    virtual void StateChanged() = 0;

protected:
    ~ControlPeer() = default;
};

// A control joins its form when it is made, in the form's order of placement.
class Control {
public:
    Control(Form& form, std::string name, Bounds bounds, std::string text, int tabOrder);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual void Accept(ControlVisitor& visitor) = 0;

    const std::string& name() const { return name_; }
    const Bounds& bounds() const { return bounds_; }
    // Label, caption or item text as UTF-8.
    const std::string& text() const { return text_; }
    int tabOrder() const { return tabOrder_; }
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // The peer is owned by the backend and must outlive its attachment.
    void AttachPeer(ControlPeer* peer) { peer_ = peer; }

protected:
    void NotifyPeer();
    void SetTextState(std::string text) { text_ = std::move(text); }

private:
    std::string name_;
    Bounds bounds_;
    std::string text_;
    int tabOrder_;
    bool visible_ = true;
    ControlPeer* peer_ = nullptr;
};

class Label final : public Control {
public:
    Label(Form& form, std::string name, Bounds bounds, std::string text);
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
};

// A drop-down combo box with an editable text field: the selected index is the
// item equal to the text, or kNoSelection.
class ComboBox final : public Control {
public:
    ComboBox(Form& form, std::string name, Bounds bounds, std::vector<std::string> items, int tabOrder);
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    const std::vector<std::string>& items() const { return items_; }
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

    void UserSelects(int index);
    void UserTypes(std::string text);

private:
    void Select(int index);

    std::vector<std::string> items_;
    int selectedIndex_ = kNoSelection;
};

// A captioned one-column group of radio buttons; text() is the caption.
class RadioGroup final : public Control {
public:
    RadioGroup(Form& form, std::string name, Bounds bounds, std::string caption,
               std::vector<std::string> items, int tabOrder);
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    const std::vector<std::string>& items() const { return items_; }
    int selectedIndex() const { return selectedIndex_; }
    // An index outside the items selects none.
    void setSelectedIndex(int index);

    void UserSelects(int index);

private:
    int Valid(int index) const;

    std::vector<std::string> items_;
    int selectedIndex_ = kNoSelection;
};

class CheckBox final : public Control {
public:
    CheckBox(Form& form, std::string name, Bounds bounds, std::string text, int tabOrder);
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    bool checked() const { return checked_; }
    void setChecked(bool checked);

    void UserChecks(bool checked) { checked_ = checked; }

private:
    bool checked_ = false;
};

// A push button that never takes the keyboard focus; it is clicked with the
// mouse only.
class SpeedButton final : public Control {
public:
    SpeedButton(Form& form, std::string name, Bounds bounds, std::string text,
                std::function<void()> onClick);
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    void Click() const { onClick_(); }

private:
    std::function<void()> onClick_;
};

}  // namespace ui
