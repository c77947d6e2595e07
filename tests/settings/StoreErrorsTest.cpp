/*
 * Checks the codes a SettingsStore raises for paths it cannot use, and that such failures change
 * neither the directory nor the caller's record.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "settings/SettingsFile.h"
#include "support/SettingsPrinter.h"
#include "support/ErrorCode.h"
#include "support/TempDir.h"

namespace {

TEST(StoreErrorsTest, MissingDirectoryIsInvalidFilename) {
    TempDir dir;
    const SettingsStore store(SystemFileSystem(), dir.File("missing/setup.ini"));
    SetupSettings settings;
    // A missing setup.ini alone would be created with defaults. Here its directory is missing as
    // well, so the load ends in 3, just like the save.
    EXPECT_EQ(ErrorCodeOf([&] { store.Load(settings); }), 3);
    EXPECT_EQ(ErrorCodeOf([&] { store.Save(settings); }), 3);
    EXPECT_EQ(EInOutError(3).Message(), "Invalid filename");
    EXPECT_EQ(ListDirectory(dir.path()), "");
}

// A name that exists but cannot be read is reported, never replaced by defaults.
TEST(StoreErrorsTest, UnreadableSettingsFileIsNotOverwritten) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("setup.ini"));
    // With an entry inside, the directory cannot be replaced by a plain rename or removed as an
    // empty one.
    WriteBytes(dir.File("setup.ini/keep"), "x");
    SetupSettings settings;
    EXPECT_EQ(ErrorCodeOf([&] { SettingsStore(SystemFileSystem(), dir.File("setup.ini")).Load(settings); }), 5);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("setup.ini")));
    EXPECT_EQ(ListDirectory(dir.path()), "setup.ini ");
    EXPECT_EQ(settings, SetupSettings{});
}

}  // namespace
