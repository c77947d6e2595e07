#pragma once

namespace ui::win32 {

// Throws the failure of the window system's function `function` with
// GetLastError's code. Distinct from a file failure, which is an EInOutError.
[[noreturn]] void ThrowWindowSystemError(const char* function);

}  // namespace ui::win32
