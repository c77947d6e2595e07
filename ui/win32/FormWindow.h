// The native window of a form: a fixed dialog-like top-level window whose
// children are the peers of the form's controls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "ui/Platform.h"
#include "ui/win32/DialogFont.h"
#include "ui/win32/NativeControl.h"
#include "ui/Scaling.h"

namespace ui::win32 {

class FormWindow final : public FormPeer {
public:
    // Builds the window hidden, centred on the screen's work area. User input
    // runs through `dispatch`.
    FormWindow(Form& form, Dispatcher dispatch);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Null once the window is destroyed.
    HWND handle() const { return window_.handle; }
    void Show();
    void Close() override;
    // A message from the queue, before the dialog manager sees it. Returns
    // whether a peer took it as a key of its own.
    bool UserPresses(const MSG& message);
    // A stop box owned by the window; the control that had the focus has it
    // again afterwards.
    void ShowStopBox(const std::string& caption, const std::string& text);

private:
    // Destroyed with the object unless it was destroyed before.
    struct OwnedWindow {
        ~OwnedWindow();
        HWND handle = nullptr;
    };
    // Gives the remembered focus back when it goes, however its scope ends.
    struct FocusGivenBack {
        ~FocusGivenBack() { window.RestoreFocus(); }
        FormWindow& window;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void ChangeDpi(int dpi, const RECT& suggested);
    void FitClientArea();
    void UserActs(HWND child, WORD notification);
    NativeControl* PeerOf(HWND child) const;
    void ReadUserInput();
    void RememberFocus();
    void RestoreFocus();

    Form& form_;
    Dispatcher dispatch_;
    Scaling scaling_;
    DialogFont font_;
    std::vector<std::unique_ptr<NativeControl>> controls_;
    HWND focus_ = nullptr;
    OwnedWindow window_;
};

}  // namespace ui::win32
