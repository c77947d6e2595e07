// Permission cases, run by tests/run-unprivileged as uid 65534 (root passes
// every permission check) over directories it prepared:
//   locked/               not writable for us, no setup.ini
//   unreadable/setup.ini  not readable for us, in a directory we may write
//   readonly/setup.ini    read-only, in a directory we may write
//   sealed/setup.ini      writable for us, in a directory that takes no new file
//   sealed-readonly/setup.ini  read-only, in a directory that takes no new file
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "settings/SettingsFile.h"
#include "support/SettingsPrinter.h"
#include "support/ErrorCode.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

fs::path Area() {
    const char* area = std::getenv("QX_UNPRIVILEGED_DIR");
    if (area == nullptr) {
        ADD_FAILURE() << "QX_UNPRIVILEGED_DIR is not set: run through tests/run-unprivileged";
        return {};
    }
    return area;
}

TEST(Unprivileged, DefaultsInLockedDirectoryAreDenied) {
    const fs::path locked = Area() / "locked";
    EXPECT_FALSE(std::ofstream(locked / "probe")) << "not denied: the case would prove nothing";
    SetupSettings settings;
    EXPECT_EQ(ErrorCodeOf([&] { SettingsStore(SystemFileSystem(), (locked / "setup.ini").string()).Load(settings); }), 5);
    EXPECT_EQ(ListDirectory(locked), "");
    EXPECT_EQ(settings, SetupSettings{});
}

TEST(Unprivileged, UnreadableFileIsReportedNotReplaced) {
    const fs::path file = Area() / "unreadable" / "setup.ini";
    EXPECT_FALSE(std::ifstream(file)) << "not denied: the case would prove nothing";
    SetupSettings settings;
    EXPECT_EQ(ErrorCodeOf([&] { SettingsStore(SystemFileSystem(), file.string()).Load(settings); }), 5);
    EXPECT_EQ(ListDirectory(file.parent_path()), "setup.ini ");
}

TEST(Unprivileged, ReadOnlyFileIsNotReplaced) {
    const fs::path file = Area() / "readonly" / "setup.ini";
    const std::string old = ReadBytes(file.string());
    EXPECT_FALSE(std::ofstream(file, std::ios::app)) << "not denied: the case would prove nothing";
    const SettingsStore store(SystemFileSystem(), file.string());
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(ErrorCodeOf([&] { store.Save({"cz", 1, 1, 1, 1, 1, 1}); }), 5);
    }
    EXPECT_EQ(ReadBytes(file.string()), old);
    EXPECT_EQ(ListDirectory(file.parent_path()), "setup.ini ");
}

// An administrator may let a user write setup.ini but nothing else in its
// folder: the save then writes the file over in place.
TEST(Unprivileged, WritableFileInFolderThatTakesNoNewFileIsWrittenInPlace) {
    const fs::path file = Area() / "sealed" / "setup.ini";
    EXPECT_FALSE(std::ofstream(file.parent_path() / "probe")) << "not denied: the case would prove nothing";
    const SettingsStore store(SystemFileSystem(), file.string());
    store.Save({"eng", 0, 1, 0, 1, 0, 1});
    store.Save({"cz", 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(ReadBytes(file.string()), "cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
    EXPECT_EQ(ListDirectory(file.parent_path()), "setup.ini ");
}

TEST(Unprivileged, ReadOnlyFileInFolderThatTakesNoNewFileIsNotWritten) {
    const fs::path file = Area() / "sealed-readonly" / "setup.ini";
    const std::string old = ReadBytes(file.string());
    EXPECT_FALSE(std::ofstream(file, std::ios::app)) << "not denied: the case would prove nothing";
    EXPECT_FALSE(std::ofstream(file.parent_path() / "probe")) << "not denied: the case would prove nothing";
    EXPECT_EQ(ErrorCodeOf([&] { SettingsStore(SystemFileSystem(), file.string()).Save({"cz", 1, 1, 1, 1, 1, 1}); }),
              5);
    EXPECT_EQ(ReadBytes(file.string()), old);
    EXPECT_EQ(ListDirectory(file.parent_path()), "setup.ini ");
}

}  // namespace
