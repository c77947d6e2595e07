// A fixed-size dialog form: caption, client size at 96 dpi and its controls.
#pragma once

#include <string>
#include <vector>

#include "ui/Controls.h"

namespace ui {

// The native window of a form; Close is called once when code closes the form.
class FormPeer {
public:
    virtual void Close() = 0;

protected:
    ~FormPeer() = default;
};

class Form {
public:
    Form(std::string caption, int clientWidth, int clientHeight);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& caption() const { return caption_; }
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }

    // Every control, in the order they were made: a form's members in the order
    // they are declared.
    const std::vector<Control*>& controls() const { return controls_; }
    // The visible controls that Tab visits, in Tab order.
    std::vector<Control*> TabStops() const;

    // Closing the main form ends the program.
    void Close();
    bool closed() const { return closed_; }

    // The peer is owned by the backend and must outlive its attachment.
    void AttachPeer(FormPeer* peer) { peer_ = peer; }

private:
    friend class Control;
    void Place(Control& control) { controls_.push_back(&control); }

    std::string caption_;
    int clientWidth_;
    int clientHeight_;
    std::vector<Control*> controls_;
    bool closed_ = false;
    FormPeer* peer_ = nullptr;
};

}  // namespace ui
