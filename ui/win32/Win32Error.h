#pragma once

#include <string>

namespace ui::win32 {

// Throws the failure of the Windows function `function`, with GetLastError's code.
[[noreturn]] void ThrowLastError(const std::string& function);

}  // namespace ui::win32
