/*
 * Saves settings over a file marked hidden and system, then checks that the new contents are in
 * place and that both attributes are still set.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "settings/SettingsFile.h"
#include "support/TempDir.h"

namespace {

DWORD AttributesOf(const std::string& path) {
    return GetFileAttributesW(std::filesystem::path(path).wstring().c_str());
}

TEST(AttributesTest, ReplacementKeepsHiddenAndSystem) {
    TempDir dir;
    const std::string file = dir.File("setup.ini");
    WriteBytes(file, "old");
    ASSERT_TRUE(SetFileAttributesW(std::filesystem::path(file).wstring().c_str(),
                                   FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    SettingsStore(SystemFileSystem(), file).Save({"eng", 1, 1, 1, 0, 1, 1});
    EXPECT_EQ(ReadBytes(file), "eng\r\n1\r\n1\r\n1\r\n0\r\n1\r\n1\r\n");
    // The mask leaves out other bits, such as the archive attribute, whose state does not matter
    // here.
    EXPECT_EQ(AttributesOf(file) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

}  // namespace
