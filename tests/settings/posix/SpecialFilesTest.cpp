// setup.ini as something other than a regular file: it is reported as a
// directory is, never waited on, read or replaced.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "settings/SettingsFile.h"
#include "support/ErrorCode.h"
#include "support/SettingsPrinter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A failed ASSERT_EQ leaves only this function: the failure is recorded, and the calling test goes
// on.
void MakeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }

// A listening socket's name stays in the directory after its descriptor closes.
void MakeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The strict comparison keeps room for the terminating null, which the copy of size() + 1
    // bytes includes.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// The two types differ only for the link, where the name itself is a symlink and what it leads to
// is a FIFO.
const struct {
    const char* what;
    std::function<void(const std::string& path)> make;
    fs::file_type type;      // of setup.ini itself
    fs::file_type leadsTo;   // of what it names, links followed
} kSpecialFiles[] = {
    {"a FIFO", MakeFifo, fs::file_type::fifo, fs::file_type::fifo},
    {"a socket", MakeSocket, fs::file_type::socket, fs::file_type::socket},
    {"a link to a FIFO",
     [](const std::string& path) {
         // The link holds a bare file name, which is resolved against the link's own directory:
         // setup.ini leads to setup.ini.fifo beside it.
         MakeFifo(path + ".fifo");
         fs::create_symlink(fs::path(path).filename().string() + ".fifo", path);
     },
     fs::file_type::symlink, fs::file_type::fifo},
};

TEST(SpecialFilesTest, LoadAndSaveAreDeniedAndLeaveItAlone) {
    for (const auto& special : kSpecialFiles) {
        SCOPED_TRACE(special.what);
        TempDir dir;
        special.make(dir.File("setup.ini"));
        // Listed after the special file is made, so that the link's FIFO counts as present and a
        // temporary file left behind by the save would show as a difference.
        const std::string before = ListDirectory(dir.path());
        const SettingsStore store(SystemFileSystem(), dir.File("setup.ini"));
        SetupSettings settings;
        // An ordinary blocking open of a FIFO for reading waits for a writer, and there is none
        // here, so a Load that did this would hang the test instead of failing it.
        EXPECT_EQ(ErrorCodeOf([&] { store.Load(settings); }), 5);
        EXPECT_EQ(settings, SetupSettings{});
        EXPECT_EQ(ErrorCodeOf([&] { store.Save(SetupSettings{"eng", 1, 1, 1, 0, 1, 1}); }), 5);
        EXPECT_EQ(fs::symlink_status(dir.File("setup.ini")).type(), special.type);
        EXPECT_EQ(fs::status(dir.File("setup.ini")).type(), special.leadsTo);
        EXPECT_EQ(ListDirectory(dir.path()), before);
    }
}

}  // namespace
