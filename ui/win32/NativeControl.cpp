#include "ui/win32/NativeControl.h"

#include "ui/win32/Utf8.h"
#include "ui/win32/Win32Error.h"

namespace ui::win32 {

HWND ChildFactory::Create(const wchar_t* windowClass, const std::string& text, DWORD style,
                          const Bounds& bounds, Group group) {
    const RECT rect = scale_(bounds);
    const DWORD grouping = group == Group::kOwn ? WS_GROUP : 0;
    HWND child = CreateWindowExW(
        0, windowClass, ToWide(text).c_str(), WS_CHILD | grouping | style, rect.left, rect.top,
        rect.right - rect.left, rect.bottom - rect.top, parent_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId_)), GetModuleHandleW(nullptr), nullptr);
    if (child == nullptr) {
        ThrowLastError("CreateWindowExW");
    }
    ++nextId_;
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return child;
}

void SetVisible(HWND window, bool visible) { ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE); }

bool IsChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetChecked(HWND button, bool checked) {
    SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace ui::win32
