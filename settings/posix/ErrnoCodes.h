#pragma once

// The error number Windows gives for what `error` (an errno value) reports;
// io_error::kIoDevice when Windows has no counterpart.
int WindowsErrorCode(int error);
