/*
 * Checks that errno values become Windows error numbers, with several sharing one: EACCES, EPERM,
 * EROFS and EISDIR all give 5, and EBADF gives the same 1117 as EIO.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "settings/posix/ErrnoCodes.h"

namespace {

TEST(ErrnoCodesTest, MapsToWindowsNumbers) {
    const struct {
        int error;
        int code;
    } cases[] = {
        {ENOENT, 2},  {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {ELOOP, 3},   {EMFILE, 4},
        {ENFILE, 4},  {EACCES, 5},  {EPERM, 5},        {EROFS, 5},   {EISDIR, 5},
        {ENOSPC, 112}, {EDQUOT, 112}, {EIO, 1117},     {EBADF, 1117},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowsErrorCode(c.error), c.code) << "errno " << c.error;
    }
}

}  // namespace
