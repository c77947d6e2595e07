// The application object: owns the title, runs the main form and is the one
// place where errors leaving event handlers are caught and shown.
#pragma once

#include <string>

#include "ui/Platform.h"

class Application {
public:
    explicit Application(ui::Platform& platform);

    const std::string& title() const { return title_; }

    // Runs the main form's creation handler before the form is shown; an error
    // from it is shown at once and the program goes on.
    void CreateForm(const ui::Handler& formCreate) { Dispatch(formCreate); }

    // Shows the main form and runs the message loop until the form closes; a
    // form already closed is not shown.
    void Run(ui::Form& mainForm);

    // Runs one event handler, showing any error that leaves it.
    void Dispatch(const ui::Handler& handler);

private:
    ui::Platform& platform_;
    std::string title_;
};
