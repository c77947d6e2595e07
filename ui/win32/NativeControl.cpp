#include "ui/win32/NativeControl.h"

#include <algorithm>

#include "ui/win32/PeerFactory.h"

namespace ui::win32 {

NativeControl::NativeControl(Control& control) : control_(control) { control_.AttachPeer(this); }

NativeControl::~NativeControl() { control_.AttachPeer(nullptr); }

bool NativeControl::Owns(HWND window) const {
    return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

void NativeControl::StateChanged() {
    for (HWND window : windows_) {
        ShowWindow(window, control_.visible() ? SW_SHOWNA : SW_HIDE);
    }
    ShowState();
}

HWND NativeControl::AddWindow(PeerFactory& factory, const wchar_t* windowClass, const std::string& text,
                              DWORD style, const Bounds& bounds, Group group) {
    windows_.push_back(factory.CreateChild(windowClass, text, style, bounds, group));
    return windows_.back();
}

bool IsChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetChecked(HWND button, bool checked) {
    SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace ui::win32
