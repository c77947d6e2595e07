// The native window of a form: a fixed dialog-like top-level window whose
// children are the peers of the form's controls.
#pragma once

#include <memory>
#include <vector>

#include <windows.h>

#include "ui/Platform.h"
#include "ui/win32/DialogFont.h"
#include "ui/win32/NativeControl.h"
#include "ui/win32/Scale.h"

namespace ui::win32 {

class FormWindow final : public FormPeer {
public:
    // Builds the window hidden, centred on the screen's work area. User input
    // runs through `dispatch`.
    FormWindow(Form& form, Dispatcher dispatch);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return window_; }
    void Show();
    void Close() override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void UserActs(HWND child, WORD notification);
    void ReadUserInput();
    void RememberFocus();
    void RestoreFocus();

    Form& form_;
    Dispatcher dispatch_;
    Scale scale_;
    DialogFont font_;
    HWND window_ = nullptr;
    HWND focus_ = nullptr;
    std::vector<std::unique_ptr<NativeControl>> controls_;
};

}  // namespace ui::win32
