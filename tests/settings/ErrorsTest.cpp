/*
 * Checks that EInOutError returns its code unchanged and takes its message from it: known codes
 * have their own words, and others, such as 32 or 0, give "I/O error " and the number.
 */
#include <gtest/gtest.h>

#include "settings/Errors.h"

namespace {

struct MessageCase {
    int code;
    const char* message;
};

TEST(EInOutErrorTest, MessageFollowsCode) {
    const MessageCase cases[] = {
        {2, "File not found"},          {3, "Invalid filename"},
        {4, "Too many open files"},     {5, "File access denied"},
        {100, "Read beyond end of file"}, {101, "Disk full"},
        {106, "Invalid numeric input"}, {32, "I/O error 32"},
        {112, "I/O error 112"},         {0, "I/O error 0"},
    };
    for (const auto& c : cases) {
        const EInOutError error(c.code);
        EXPECT_EQ(error.Message(), c.message);
        EXPECT_EQ(error.ErrorCode(), c.code);
    }
}

}  // namespace
