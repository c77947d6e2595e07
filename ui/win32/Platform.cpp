#include "ui/Platform.h"

#include <windows.h>

#include <commctrl.h>

#include "ui/win32/FormWindow.h"
#include "ui/win32/StopBox.h"
#include "ui/win32/Utf8.h"
#include "ui/win32/WindowSystemError.h"

namespace ui {

namespace {

// The dialog manager gives the window Tab, the arrow keys, Enter and Esc,
// after the peers' own keys.
void DispatchMessages(win32::FormWindow& window) {
    MSG message;
    BOOL result;
    while ((result = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (result == -1) {
            win32::ThrowWindowSystemError("GetMessageW");
        }
        if (!window.UserPresses(message) && !IsDialogMessageW(window.handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

// Makes a form's window the running one for as long as it lives.
class RunningWindow {
public:
    RunningWindow(win32::FormWindow*& running, win32::FormWindow& window)
        : running_(running) {
        running_ = &window;
    }
    ~RunningWindow() { running_ = nullptr; }
    RunningWindow(const RunningWindow&) = delete;
    RunningWindow& operator=(const RunningWindow&) = delete;

private:
    win32::FormWindow*& running_;
};

class Win32Platform final : public Platform {
public:
    Win32Platform();

    std::string ExecutablePath() const override;
    void ReleaseMouseCapture() override;
    void ShowStopBox(const std::string& caption, const std::string& text) override;
    void Run(Form& form, const Dispatcher& dispatch) override;

private:
    // The running form's window, which owns the error boxes.
    win32::FormWindow* running_ = nullptr;
};

// The controls' window classes come from the version 6 common controls,
// which the manifest asks for.
Win32Platform::Win32Platform() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    if (!InitCommonControlsEx(&classes)) {
        win32::ThrowWindowSystemError("InitCommonControlsEx");
    }
}

std::string Win32Platform::ExecutablePath() const {
    win32::WideText path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()) + 1);
        if (length == 0) {
            return kProgramName;
        }
        if (length <= path.size()) {
            path.resize(length);
            return win32::ToUtf8(path);
        }
        path.resize(path.size() * 2);
    }
}

void Win32Platform::ReleaseMouseCapture() {
    if (GetCapture() != nullptr) {
        ReleaseCapture();
    }
}

void Win32Platform::ShowStopBox(const std::string& caption, const std::string& text) {
    if (running_ == nullptr) {
        win32::ShowStopBox(nullptr, caption, text);
    } else {
        running_->ShowStopBox(caption, text);
    }
}

void Win32Platform::Run(Form& form, const Dispatcher& dispatch) {
    win32::FormWindow window(form, dispatch);
    const RunningWindow running(running_, window);
    window.Show();
    DispatchMessages(window);
}

}  // namespace

std::unique_ptr<Platform> CreatePlatform() { return std::make_unique<Win32Platform>(); }

}  // namespace ui
