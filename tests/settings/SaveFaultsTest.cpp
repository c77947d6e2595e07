/*
 * Makes each step of a save fail in turn, with two error codes per step, and checks that the
 * directory is left as it was. The fixture puts a FaultyFileSystem under a SettingsStore and
 * returns the code that the operation raised. One test saves over an existing file; the other
 * loads where there is none, so that writing the defaults is what fails.
 */
#include <gtest/gtest.h>

#include "settings/SettingsFile.h"
#include "support/SettingsPrinter.h"
#include "support/ErrorCode.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"

namespace {

// Both are Windows error numbers, and they must reach the caller unchanged, whichever step failed.
constexpr int kDiskFull = 112;
constexpr int kIoDeviceError = 1117;

struct FaultCase {
    const char* name;
    SaveStep step;
    int code;
};

const FaultCase kFaults[] = {
    {"CreateDiskFull", SaveStep::Create, kDiskFull},   {"CreateIoError", SaveStep::Create, kIoDeviceError},
    {"WriteDiskFull", SaveStep::Write, kDiskFull},     {"WriteIoError", SaveStep::Write, kIoDeviceError},
    {"FlushDiskFull", SaveStep::Flush, kDiskFull},     {"FlushIoError", SaveStep::Flush, kIoDeviceError},
    {"CloseDiskFull", SaveStep::Close, kDiskFull},     {"CloseIoError", SaveStep::Close, kIoDeviceError},
    {"ReplaceDiskFull", SaveStep::Replace, kDiskFull}, {"ReplaceIoError", SaveStep::Replace, kIoDeviceError},
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class SaveFaultsTest : public testing::TestWithParam<FaultCase> {
protected:
    // The code of the error `operation` raises through the faulty file access.
    template <typename Operation>
    int InjectedErrorOf(Operation operation) {
        // Made anew for each call, after the test has prepared the directory with plain file
        // access that the fault does not touch.
        FaultyFileSystem files(GetParam().step, GetParam().code);
        const SettingsStore store(files, dir.File("setup.ini"));
        return ErrorCodeOf([&] { operation(store); });
    }

    TempDir dir;
};

TEST_P(SaveFaultsTest, SaveLeavesOldFileAndNoTemporary) {
    const std::string old = "eng\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    WriteBytes(dir.File("setup.ini"), old);
    EXPECT_EQ(InjectedErrorOf([](const SettingsStore& store) { store.Save({"cz", 1, 1, 1, 1, 1, 1}); }),
              GetParam().code);
    EXPECT_EQ(ReadBytes(dir.File("setup.ini")), old);
    // ListDirectory puts a space after each name, so this means setup.ini and nothing else.
    EXPECT_EQ(ListDirectory(dir.path()), "setup.ini ");
}

TEST_P(SaveFaultsTest, FailedDefaultsLeaveNoFile) {
    SetupSettings settings;
    EXPECT_EQ(InjectedErrorOf([&](const SettingsStore& store) { store.Load(settings); }), GetParam().code);
    EXPECT_EQ(ListDirectory(dir.path()), "");
    // The record must not receive the defaults when they could not be written.
    EXPECT_EQ(settings, SetupSettings{});
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveFaultsTest, testing::ValuesIn(kFaults),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
