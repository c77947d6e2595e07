#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Platform.h"

// A window system that records what the program asks of it. Run hands the
// form and the dispatcher to `whileRunning`, standing in for the user.
class FakePlatform final : public ui::Platform {
public:
    std::string ExecutablePath() const override { return executablePath; }
    void ReleaseMouseCapture() override { events.push_back("release capture"); }
    void ShowStopBox(const std::string& caption, const std::string& text) override {
        events.push_back("box " + caption + ": " + text);
    }
    void Run(ui::Form& form, const ui::Dispatcher& dispatch) override {
        events.push_back("run");
        if (whileRunning) {
            whileRunning(form, dispatch);
        }
    }

    std::string executablePath = "C:\\Program Files\\QX\\SETUP.EXE";
    std::function<void(ui::Form&, const ui::Dispatcher&)> whileRunning;
    std::vector<std::string> events;
};
