/*
 * Runs a form in its real message loop and drives it from the same thread. RunForm sets up a
 * helper window with a timer before the platform starts its loop; the first timer message
 * dispatched there runs the steps, which can inspect the form's child windows and click them. The
 * closing message is posted rather than sent, so the form handles it only after the steps have
 * returned.
 */
#include "support/RunningForm.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kStepsClass[] = L"QXTestSteps";

// A message-only window whose timer runs the steps once the message loop runs.
class StepsWindow {
public:
    explicit StepsWindow(std::function<void()> steps) : steps_(std::move(steps)) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kStepsClass;
        // In later runs the class already exists and this call just fails. The first registration
        // goes on serving, since Procedure is static and finds its object through the window.
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, kStepsClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        // Stored before the timer is started, because Procedure follows this pointer on WM_TIMER.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetTimer(window_, 1, 0, nullptr);
    }
    ~StepsWindow() { DestroyWindow(window_); }
    StepsWindow(const StepsWindow&) = delete;
    StepsWindow& operator=(const StepsWindow&) = delete;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_TIMER) {
            // A timer repeats until killed. Stopping it first keeps the steps from starting again
            // if they dispatch messages themselves, as a modal box does.
            KillTimer(window, 1);
            reinterpret_cast<StepsWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))->steps_();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    std::function<void()> steps_;
    HWND window_;
};

std::wstring Widened(const std::string& text) {
    // UTF-8 text never needs more UTF-16 units than it has bytes, so this size is enough; the
    // resize then cuts it to the units written. A two-byte letter such as é becomes one unit.
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

HWND FormWindowOf(const ui::Form& form) { return FindWindowW(L"QXSetupForm", Widened(form.caption()).c_str()); }

}  // namespace

void RunForm(ui::Platform& platform, ui::Form& form, const ui::Dispatcher& dispatch,
             const std::function<void(HWND)>& steps) {
    const StepsWindow stepsWindow([&] {
        const HWND window = FormWindowOf(form);
        ASSERT_NE(window, nullptr) << "the form's window is not up";
        steps(window);
        // The steps may have closed the form themselves.
        if (IsWindow(window)) {
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
    });
    platform.Run(form, dispatch);
}

void DispatchDirectly(const ui::Handler& handler) { handler(); }

std::vector<HWND> Children(HWND form) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(form, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

HWND ChildWithText(HWND form, const wchar_t* windowClass, const std::string& text) {
    return FindWindowExW(form, nullptr, windowClass, Widened(text).c_str());
}

HWND ChildOfClass(HWND form, const wchar_t* windowClass) {
    return FindWindowExW(form, nullptr, windowClass, nullptr);
}

RECT ClientRectOf(HWND child) {
    RECT rect;
    GetWindowRect(child, &rect);
    // GetWindowRect gives screen coordinates, which a null source window stands for here. The
    // rectangle is converted as two points, its corners.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Describe(const RECT& rect) {
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ")-(" +
           std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

void Click(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    // Sent, not posted, so the window has handled both messages when Click returns.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(window, WM_LBUTTONUP, 0, middle);
}
