// Win32 calls the window procedures from frames that C++ cannot unwind: an
// error that reaches one must end there, and the program carry on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/Application.h"
#include "settings/Errors.h"
#include "support/RunningForm.h"

namespace {

// The system's window system whose stop box fails as MessageBoxW can, with
// the error the real one throws then.
class FailingBoxPlatform final : public ui::Platform {
public:
    explicit FailingBoxPlatform(ui::Platform& system) : system_(system) {}

    std::string ExecutablePath() const override { return system_.ExecutablePath(); }
    void ReleaseMouseCapture() override { system_.ReleaseMouseCapture(); }
    void ShowStopBox(const std::string& /*caption*/, const std::string& /*text*/) override {
        ++boxes;
        throw std::runtime_error("MessageBoxW failed with error 1400");
    }
    void Run(ui::Form& form, const ui::Dispatcher& dispatch) override { system_.Run(form, dispatch); }

    int boxes = 0;

private:
    ui::Platform& system_;
};

class FailingSaveForm final : public ui::Form {
public:
    FailingSaveForm() : ui::Form("Failing save", 120, 40) {}

    ui::SpeedButton Save{*this, "Save", {8, 8, 100, 22}, "Save", [] { throw EInOutError(5); }};
};

TEST(CallbackBoundaryTest, ErrorItsBoxCannotShowEndsInTheWindowProcedure) {
    const auto system = ui::CreatePlatform();
    FailingBoxPlatform platform(*system);
    Application application(platform);
    FailingSaveForm form;
    RunForm(*system, form, [&](const ui::Handler& handler) { application.Dispatch(handler); }, [&](HWND window) {
        const HWND save = ChildWithText(window, L"Button", "Save");
        for (int click = 1; click <= 2; ++click) {
            Click(save);
            EXPECT_EQ(platform.boxes, click);
            EXPECT_TRUE(IsWindowVisible(window)) << "the window went away after click " << click;
        }
    });
    EXPECT_TRUE(form.closed());
}

}  // namespace
