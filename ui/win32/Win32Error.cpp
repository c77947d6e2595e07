/*
 * Throws the thread's last-error code as a std::runtime_error; call it before another API call
 * replaces the code.
 */
#include "ui/win32/Win32Error.h"

#include <stdexcept>

#include <windows.h>

namespace ui::win32 {

void ThrowLastError(const std::string& function) {
    throw std::runtime_error(function + " failed with error " + std::to_string(GetLastError()));
}

}  // namespace ui::win32
