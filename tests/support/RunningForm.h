// A form run by the real Win32 backend on this thread, and what the tests
// read back from its windows.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/Platform.h"

// Runs `form` on `platform` and, once its window is shown, `steps` with that
// window from inside the message loop; then closes the window if the steps
// left it open.
void RunForm(ui::Platform& platform, ui::Form& form, const ui::Dispatcher& dispatch,
             const std::function<void(HWND)>& steps);

// Runs each handler as it comes, as an application without errors would.
void DispatchDirectly(const ui::Handler& handler);

// The form's child windows in creation order.
std::vector<HWND> Children(HWND form);
// The child window of this class (of any class for null) whose text is
// `text`, or null.
HWND ChildWithText(HWND form, const wchar_t* windowClass, const std::string& text);
// The first child window of this class, or null.
HWND ChildOfClass(HWND form, const wchar_t* windowClass);
// A child window's rectangle in the form's client coordinates.
RECT ClientRectOf(HWND child);
bool operator==(const RECT& a, const RECT& b);
std::string Describe(const RECT& rect);

// A mouse click in the middle of a window.
void Click(HWND window);
