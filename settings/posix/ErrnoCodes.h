#pragma once

// The error number Windows gives for what `error` (an errno value) reports.
int WindowsErrorCode(int error);

// Reported for every errno without a Windows counterpart: ERROR_IO_DEVICE.
constexpr int kOtherErrorCode = 1117;
