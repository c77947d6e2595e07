#include "ui/win32/FormWindow.h"

#include <algorithm>

#include "ui/win32/CallbackBoundary.h"
#include "ui/win32/PeerFactory.h"
#include "ui/win32/Scale.h"
#include "ui/win32/StopBox.h"
#include "ui/win32/Utf8.h"
#include "ui/win32/WindowSystemError.h"

namespace ui::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"QXSetupForm";
// A dialog frame of fixed size with the close box only.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

void RegisterWindowClass(WNDPROC procedure) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(instance, kWindowClass, &windowClass)) {
        return;
    }
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    if (windowClass.hIcon == nullptr) {
        ThrowWindowSystemError("LoadIconW");
    }
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kWindowClass;
    if (RegisterClassExW(&windowClass) == 0) {
        ThrowWindowSystemError("RegisterClassExW");
    }
}

// The window rectangle around a client area of this size, centred in the
// primary monitor's work area.
RECT CentredFrame(int clientWidth, int clientHeight) {
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    RECT workArea;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = workArea.left + (workArea.right - workArea.left - width) / 2;
    const int top = workArea.top + (workArea.bottom - workArea.top - height) / 2;
    return {left, top, left + width, top + height};
}

// Tab follows the creation order of the windows. Controls without a tab stop
// never take the focus, so they go first.
std::vector<Control*> CreationOrder(const Form& form) {
    std::vector<Control*> order = form.controls();
    const auto tabStops = std::stable_partition(
        order.begin(), order.end(),
        [](const Control* control) { return control->tabOrder() == kNoTabStop; });
    std::stable_sort(tabStops, order.end(), [](const Control* a, const Control* b) {
        return a->tabOrder() < b->tabOrder();
    });
    return order;
}

}  // namespace

FormWindow::OwnedWindow::~OwnedWindow() {
    if (handle != nullptr) {
        DestroyWindow(handle);
    }
}

FormWindow::FormWindow(Form& form, Dispatcher dispatch)
    : form_(form), dispatch_(std::move(dispatch)), scaling_(ScreenScaling()), font_(scaling_) {
    RegisterWindowClass(Procedure);
    const RECT frame = CentredFrame(scaling_(form.clientWidth()), scaling_(form.clientHeight()));
    if (CreateWindowExW(kExStyle, kWindowClass, ToWide(form.caption()).c_str(), kStyle, frame.left,
                        frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                        nullptr, GetModuleHandleW(nullptr), this) == nullptr) {
        ThrowWindowSystemError("CreateWindowExW");
    }
    CreateControls();
    form_.AttachPeer(this);
}

FormWindow::~FormWindow() { form_.AttachPeer(nullptr); }

void FormWindow::Show() {
    ShowWindow(window_.handle, SW_SHOWNORMAL);
    UpdateWindow(window_.handle);
}

void FormWindow::Close() { DestroyWindow(window_.handle); }

void FormWindow::CreateControls() {
    PeerFactory factory(window_.handle, font_.handle(), scaling_, [this] { ReadUserInput(); });
    for (Control* control : CreationOrder(form_)) {
        controls_.push_back(factory.Create(*control));
    }
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return CallbackBoundary([=]() -> LRESULT {
        if (message == WM_NCCREATE) {
            auto* self =
                static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            self->window_.handle = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self == nullptr) {
            return DefWindowProcW(window, message, wParam, lParam);
        }
        return self->Handle(message, wParam, lParam);
    });
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = window_.handle;
    switch (message) {
    // The dialog manager sends IDOK and IDCANCEL without a control for Enter and
    // Esc; the form has neither a default nor a cancel button.
    case WM_COMMAND:
        if (lParam != 0) {
            UserActs(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        }
        return 0;
    // A plain window's DefWindowProc gives the focus to the window itself on
    // activation, which lands in WM_SETFOCUS; dialogs keep it on the control.
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            RememberFocus();
        }
        break;
    case WM_SETFOCUS:
        RestoreFocus();
        return 0;
    // Sent to a window aware of each monitor's dpi when it moves to a monitor
    // of another, with the frame Windows suggests there.
    case WM_DPICHANGED:
        dispatch_([&] { ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); });
        return 0;
    case WM_CLOSE:
        form_.Close();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        window_.handle = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Every control is placed again from the form's table; the state, the focus
// and the file stay as they are.
void FormWindow::ChangeDpi(int dpi, const RECT& suggested) {
    const Scaling scaling(dpi);
    DialogFont font(scaling);
    scaling_ = scaling;
    SetWindowPos(window_.handle, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientArea();
    for (const auto& control : controls_) {
        control->Place(scaling_, font.handle());
    }
    font_ = std::move(font);
    RedrawWindow(window_.handle, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// A frame scaled as a whole can be a pixel off the form's own size.
void FormWindow::FitClientArea() {
    RECT frame;
    RECT client;
    GetWindowRect(window_.handle, &frame);
    GetClientRect(window_.handle, &client);
    const int width = frame.right - frame.left - client.right + scaling_(form_.clientWidth());
    const int height = frame.bottom - frame.top - client.bottom + scaling_(form_.clientHeight());
    SetWindowPos(window_.handle, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool FormWindow::UserPresses(const MSG& message) {
    bool taken = false;
    if (message.message == WM_KEYDOWN) {
        if (NativeControl* control = PeerOf(message.hwnd)) {
            dispatch_([&] { taken = control->UserPresses(message.hwnd, message.wParam); });
        }
    }
    return taken;
}

void FormWindow::UserActs(HWND child, WORD notification) {
    if (NativeControl* control = PeerOf(child)) {
        dispatch_([&] { control->UserActs(child, notification); });
    }
}

NativeControl* FormWindow::PeerOf(HWND child) const {
    const auto control = std::find_if(controls_.begin(), controls_.end(),
                                      [child](const auto& peer) { return peer->Owns(child); });
    return control == controls_.end() ? nullptr : control->get();
}

// Not every change the user makes is notified: an edit field rewritten from
// the combo box's list sends no CBN_EDITCHANGE. What a click saves is what
// the windows show.
void FormWindow::ReadUserInput() {
    for (const auto& control : controls_) {
        control->ReadUserInput();
    }
}

// Disabling the window for the box can take the focus away before the
// window is deactivated, so the focus is remembered first.
void FormWindow::ShowStopBox(const std::string& caption, const std::string& text) {
    RememberFocus();
    const FocusGivenBack givenBack{*this};
    win32::ShowStopBox(window_.handle, caption, text);
}

void FormWindow::RememberFocus() {
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_.handle, focus)) {
        focus_ = focus;
    }
}

void FormWindow::RestoreFocus() {
    if (focus_ == nullptr || !IsWindowVisible(focus_)) {
        focus_ = GetNextDlgTabItem(window_.handle, nullptr, FALSE);
    }
    SetFocus(focus_);
}

}  // namespace ui::win32
