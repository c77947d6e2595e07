/*
 * Checks that a save respects what already stands at setup.ini: a symbolic link stays a link while
 * the file it leads to gets the new contents, and a replaced file keeps its permission bits.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "settings/SettingsFile.h"
#include "support/SettingsPrinter.h"
#include "support/ErrorCode.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const SetupSettings kEnglish{"eng", 1, 1, 1, 0, 1, 1};
const std::string kEnglishBytes = "eng\r\n1\r\n1\r\n1\r\n0\r\n1\r\n1\r\n";

TEST(LinksAndModesTest, SymbolicLinkStaysAndItsFileIsReplaced) {
    TempDir dir;
    fs::create_directory(dir.File("real"));
    WriteBytes(dir.File("real/target.ini"), "old");
    // A relative link is resolved from the directory that holds it, here `dir`, not from the
    // working directory.
    fs::create_symlink("real/target.ini", dir.File("setup.ini"));
    SettingsStore(SystemFileSystem(), dir.File("setup.ini")).Save(kEnglish);
    EXPECT_TRUE(fs::is_symlink(dir.File("setup.ini")));
    EXPECT_EQ(ReadBytes(dir.File("real/target.ini")), kEnglishBytes);
    EXPECT_EQ(ListDirectory(dir.File("real")), "target.ini ");
}

TEST(LinksAndModesTest, DanglingLinkGetsItsFileCreated) {
    TempDir dir;
    fs::create_symlink(dir.File("elsewhere.ini"), dir.File("setup.ini"));
    SetupSettings settings;
    // The link exists but its file does not, so the load counts it as missing and writes the 22
    // default bytes where the link points.
    SettingsStore(SystemFileSystem(), dir.File("setup.ini")).Load(settings);
    EXPECT_TRUE(fs::is_symlink(dir.File("setup.ini")));
    EXPECT_EQ(ReadBytes(dir.File("elsewhere.ini")).size(), 22u);
}

TEST(LinksAndModesTest, LinkLoopIsInvalidFilename) {
    TempDir dir;
    // The link names itself, so it can never be resolved.
    fs::create_symlink("setup.ini", dir.File("setup.ini"));
    EXPECT_EQ(ErrorCodeOf([&] { SettingsStore(SystemFileSystem(), dir.File("setup.ini")).Save(kEnglish); }), 3);
}

TEST(LinksAndModesTest, ReplacementKeepsPermissionBits) {
    TempDir dir;
    // Under this mask a newly created file loses write permission for group and others: 0660 would
    // become 0640. The modes below therefore survive only if the save sets them explicitly.
    const mode_t oldMask = ::umask(022);
    for (const mode_t mode : {0600u, 0660u, 0604u, 0777u}) {
        WriteBytes(dir.File("setup.ini"), "old");
        ::chmod(dir.File("setup.ini").c_str(), mode);
        SettingsStore(SystemFileSystem(), dir.File("setup.ini")).Save(kEnglish);
        struct stat info {};
        ASSERT_EQ(::stat(dir.File("setup.ini").c_str(), &info), 0);
        // The mask removes the file type bits, which `st_mode` also holds.
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
    ::umask(oldMask);
}

}  // namespace
