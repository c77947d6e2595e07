// The window system under the program, one implementation per backend folder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Form.h"

namespace ui {

using Handler = std::function<void()>;
// Runs one event handler of the program; the application object catches there.
using Dispatcher = std::function<void(const Handler&)>;

class Platform {
public:
    virtual ~Platform() = default;

    // Full path of the running executable, UTF-8.
    virtual std::string ExecutablePath() const = 0;

    virtual void ReleaseMouseCapture() = 0;

    // A modal box with the stop icon and one OK button. While the form runs it
    // is owned by the form's window, which is disabled meanwhile and gets the
    // focus back afterwards; before that it has no owner.
    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;

    // Builds the form's native window from its current state, shows it centred
    // on the screen and dispatches input until the form closes, by code or by
    // the user (close box, system menu, Alt+F4). A click on a SpeedButton runs
    // its Click through dispatch.
    virtual void Run(Form& form, const Dispatcher& dispatch) = 0;
};

// The backend that the build picked.
std::unique_ptr<Platform> CreatePlatform();

}  // namespace ui
