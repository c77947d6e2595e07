#include "settings/posix/ErrnoCodes.h"

#include <cerrno>

#include "settings/Errors.h"

namespace {

struct ErrnoCode {
    int error;
    int code;
};

// Every errno the store can meet with a Windows counterpart.
constexpr ErrnoCode kErrnoCodes[] = {
    {ENOENT, io_error::kFileNotFound},
    {ENOTDIR, io_error::kInvalidFilename},
    {ENAMETOOLONG, io_error::kInvalidFilename},
    {ELOOP, io_error::kInvalidFilename},
    {EMFILE, io_error::kTooManyOpenFiles},
    {ENFILE, io_error::kTooManyOpenFiles},
    {EACCES, io_error::kAccessDenied},
    {EPERM, io_error::kAccessDenied},
    {EROFS, io_error::kAccessDenied},
    {EISDIR, io_error::kAccessDenied},  // what Windows says of a directory
    {ENOSPC, io_error::kDiskFull},  // Windows' own number, not the store's 101
    {EDQUOT, io_error::kDiskFull},
};

}  // namespace

int WindowsErrorCode(int error) {
    for (const ErrnoCode& entry : kErrnoCodes) {
        if (entry.error == error) {
            return entry.code;
        }
    }
    return io_error::kIoDevice;
}

