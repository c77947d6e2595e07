/*
 * Gives each EInOutError a message made from its code, and keeps the code for callers to query.
 */
#include "settings/Errors.h"

namespace {

std::string MessageFor(int code) {
    switch (code) {
        case io_error::kFileNotFound: return "File not found";
        case io_error::kInvalidFilename: return "Invalid filename";
        case io_error::kTooManyOpenFiles: return "Too many open files";
        case io_error::kAccessDenied: return "File access denied";
        case io_error::kReadBeyondEndOfFile: return "Read beyond end of file";
        case io_error::kStoreDiskFull: return "Disk full";
        case io_error::kInvalidNumericInput: return "Invalid numeric input";
        // Codes with no text of their own still show their number: kFileExists reads "I/O error
        // 80".
        default: return "I/O error " + std::to_string(code);
    }
}

}  // namespace

// The base is built before code_, so the message must come from the parameter.
EInOutError::EInOutError(int code) : Exception(MessageFor(code)), code_(code) {}
