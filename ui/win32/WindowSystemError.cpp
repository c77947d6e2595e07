/*
 * Joins a function's name and the thread's last-error code, which later API calls may overwrite,
 * into a std::runtime_error.
 */
#include "ui/win32/WindowSystemError.h"

#include <stdexcept>
#include <string>

#include <windows.h>

namespace ui::win32 {

void ThrowWindowSystemError(const char* function) {
    throw std::runtime_error(std::string(function) + " failed with error " + std::to_string(GetLastError()));
}

}  // namespace ui::win32
