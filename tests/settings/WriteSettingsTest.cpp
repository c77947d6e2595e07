/*
 * Checks the exact bytes of a saved record and that loading them gives the same record back. The
 * cases go through a SettingsStore in a temporary directory. The remaining tests cover the
 * defaults, which are written when a load finds no file, and the free functions that work on
 * setup.ini in the working directory.
 */
#include <gtest/gtest.h>

#include <climits>

#include "settings/SettingsFile.h"
#include "settings/SettingsWriter.h"
#include "support/SettingsPrinter.h"
#include "support/TempDir.h"

namespace {

struct WriteCase {
    const char* name;
    SetupSettings settings;
    std::string bytes;
};

// The language and six decimal numbers each end in CR LF. Values are written as held, without a
// check: an empty language gives an empty line, and outer blanks or numbers such as -7 are kept.
const WriteCase kWriteCases[] = {
    {"Default", {"cz", 1, 1, 1, 1, 1, 1}, "cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n"},
    {"English", {"eng", 1, 1, 1, 0, 1, 1}, "eng\r\n1\r\n1\r\n1\r\n0\r\n1\r\n1\r\n"},
    {"NoChoice", {"cz", -1, 0, 0, 0, 0, 0}, "cz\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"},
    {"Limits", {"", INT_MIN, INT_MAX, 0, -7, 32, 5}, "\r\n-2147483648\r\n2147483647\r\n0\r\n-7\r\n32\r\n5\r\n"},
    {"OtherLanguageAsHeld", {" Deutsch \xFC\t", 0, 0, 0, 0, 0, 0},
     " Deutsch \xFC\t\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"},
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class WriteSettingsTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteSettingsTest, WritesExactBytesAndReadsBack) {
    TempDir dir;
    const SettingsStore store(SystemFileSystem(), dir.File("setup.ini"));
    WriteBytes(dir.File("setup.ini"), std::string(300, '#'));  // longer than any new contents
    store.Save(GetParam().settings);
    EXPECT_EQ(ReadBytes(dir.File("setup.ini")), GetParam().bytes);
    SetupSettings loaded;
    store.Load(loaded);
    EXPECT_EQ(loaded, GetParam().settings);
    // The temporary file must be gone after a successful save.
    EXPECT_EQ(ListDirectory(dir.path()), "setup.ini ");
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteSettingsTest, testing::ValuesIn(kWriteCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DefaultSettingsTest, MissingFileIsCreatedWithDefaultsAndReadBack) {
    TempDir dir;
    SetupSettings settings;
    SettingsStore(SystemFileSystem(), dir.File("setup.ini")).Load(settings);
    EXPECT_EQ(ReadBytes(dir.File("setup.ini")), "cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
    // The caller gets the defaults in the same call that creates the file.
    EXPECT_EQ(settings, (SetupSettings{"cz", 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(ListDirectory(dir.path()), "setup.ini ");
}

TEST(DefaultSettingsTest, PublicCallsUseSetupIniInWorkingDirectory) {
    TempDir dir;
    // The free functions take no path, so the working directory decides which file they touch.
    const WorkingDirectory inside(dir.path());
    SetupSettings settings;
    LoadSettings(settings);
    // 4 bytes for the "cz" line and 3 for each of the six numbers.
    EXPECT_EQ(ReadBytes(dir.File("setup.ini")).size(), 22u);
    settings.Language = "eng";
    SaveSettings(settings);
    EXPECT_EQ(ReadBytes(dir.File("setup.ini")), "eng\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
    WriteDefaultSettings();
    // Unlike a load, this call replaces a file that already exists.
    EXPECT_EQ(ReadBytes(dir.File("setup.ini")).substr(0, 4), "cz\r\n");
    EXPECT_STREQ(SettingsFileName, "setup.ini");
}

}  // namespace
