/*
 * Checks how a save chooses its temporary file when the names it tries are already taken.
 * CrowdedFileSystem sits between the SettingsStore and the system's file access: it notes each
 * name in `tried` and puts a foreign file under the first ones, so that the real exclusive
 * creation fails. The tests then compare the noted names with what is on disk.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "settings/SettingsFile.h"
#include "support/ErrorCode.h"
#include "support/SettingsPrinter.h"
#include "support/TempDir.h"

namespace {

// The Windows error number for a file that already exists.
constexpr int kFileExists = 80;

// The system's file access, where another program takes each of the first
// `taken` names a save tries just before the save creates it.
class CrowdedFileSystem final : public FileSystem {
public:
    explicit CrowdedFileSystem(unsigned taken) : taken_(taken) {}

    std::unique_ptr<InputFile> OpenExisting(const std::string& path) override {
        return SystemFileSystem().OpenExisting(path);
    }
    ReplaceTarget FindReplaceTarget(const std::string& path) override {
        return SystemFileSystem().FindReplaceTarget(path);
    }
    Creation CreateExclusive(std::string path, const ReplaceTarget& target) override {
        // Noted before the comparison, so the size is the number of this try: with `taken_` 3,
        // tries 1 to 3 meet a foreign file and the fourth goes through. It has to be copied here
        // because `path` is moved from below.
        tried.push_back(path);
        if (tried.size() <= taken_) {
            WriteBytes(path, "taken");
        }
        return SystemFileSystem().CreateExclusive(std::move(path), target);
    }
    void Replace(const std::string& temporary, const ReplaceTarget& target) override {
        SystemFileSystem().Replace(temporary, target);
    }
    std::unique_ptr<OutputFile> OpenToOverwrite(const ReplaceTarget& target) override {
        return SystemFileSystem().OpenToOverwrite(target);
    }
    void RemoveQuietly(const std::string& path) noexcept override { SystemFileSystem().RemoveQuietly(path); }

    std::vector<std::string> tried;

private:
    unsigned taken_;
};

bool IsTemporaryNameOf(const std::string& name, const std::string& target) {
    const std::string prefix = target + ".";
    const std::string suffix = ".tmp";
    // The length is checked first, which keeps the positions used below within the name. An
    // accepted name looks like setup.ini.0a1b2c3d.tmp.
    if (name.size() != prefix.size() + 8 + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
    }
    const std::string digits = name.substr(prefix.size(), 8);
    return digits.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::ptrdiff_t EntriesIn(const std::filesystem::path& directory) {
    using std::filesystem::directory_iterator;
    // A default-constructed iterator marks the end. Subdirectories count as one entry and are not
    // entered.
    return std::distance(directory_iterator(directory), directory_iterator());
}

class TemporaryNamesTest : public testing::Test {
protected:
    TempDir dir;
    // Must be declared after `dir`, since members are initialised in order of declaration.
    const std::string target = dir.File("setup.ini");
    const std::string old = "eng\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
};

TEST_F(TemporaryNamesTest, TakenNamesAreLeftAloneAndAnotherIsTried) {
    WriteBytes(target, old);
    CrowdedFileSystem files(3);
    SettingsStore(files, target).Save({"cz", 1, 1, 1, 1, 1, 1});

    EXPECT_EQ(ReadBytes(target), "cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
    ASSERT_EQ(files.tried.size(), 4u);
    // A set drops duplicates, so four entries mean that no name was tried twice.
    EXPECT_EQ(std::set<std::string>(files.tried.begin(), files.tried.end()).size(), 4u);
    for (const std::string& name : files.tried) {
        EXPECT_TRUE(IsTemporaryNameOf(name, target)) << name;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ReadBytes(files.tried[i]), "taken");
    }
    // The three foreign files and setup.ini; a temporary file left behind would make five.
    EXPECT_EQ(EntriesIn(dir.path()), 4);
}

TEST_F(TemporaryNamesTest, SaveGivesUpWhenEveryNameIsTaken) {
    WriteBytes(target, old);
    // No real count of tries gets this high, so every name is taken and the test ends only because
    // the save limits its tries.
    CrowdedFileSystem files(UINT_MAX);
    EXPECT_EQ(ErrorCodeOf([&] { SettingsStore(files, target).Save({"cz", 1, 1, 1, 1, 1, 1}); }), kFileExists);
    EXPECT_EQ(ReadBytes(target), old);
    for (const std::string& name : files.tried) {
        EXPECT_EQ(ReadBytes(name), "taken");
    }
    // The one extra entry is the target itself.
    EXPECT_EQ(EntriesIn(dir.path()), static_cast<std::ptrdiff_t>(files.tried.size()) + 1);
}

}  // namespace
