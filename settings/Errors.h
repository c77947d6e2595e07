#pragma once

#include <stdexcept>
#include <string>

// The general error: a message text for the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// The error that is never shown.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// A failed file operation, with the code Windows would give: see io_error.
class EInOutError : public Exception {
public:
    explicit EInOutError(int code);
    int ErrorCode() const { return code_; }

private:
    int code_;
};

// Every code the store names. A failed system call is reported with the
// system's own number as Windows counts it, whether or not it has a message.
namespace io_error {
constexpr int kFileNotFound = 2;
constexpr int kInvalidFilename = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kFileExists = 80;
// ERROR_DISK_FULL, so a full disk reads "I/O error 112": the message "Disk
// full" belongs to the store's own 101, which nothing raises.
constexpr int kDiskFull = 112;
// ERROR_IO_DEVICE, for a POSIX failure that has no Windows number.
constexpr int kIoDevice = 1117;

// The store's own codes. Only 106 is raised; 100 and 101 keep their messages.
constexpr int kReadBeyondEndOfFile = 100;
constexpr int kStoreDiskFull = 101;
constexpr int kInvalidNumericInput = 106;
}  // namespace io_error
