#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "settings/SettingsFile.h"
#include "support/SettingsPrinter.h"
#include "support/ErrorCode.h"
#include "support/TempDir.h"

namespace {

std::wstring OwnPath() {
    wchar_t path[MAX_PATH];
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// Another process holding a file open for writing, until destroyed.
class WritingProcess {
public:
    explicit WritingProcess(const std::string& file) {
        const std::wstring ready = std::filesystem::path(file + ".ready").wstring();
        std::wstring command = L"\"" + OwnPath() + L"\" --hold-open \"" +
                               std::filesystem::path(file).wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_)) {
            ADD_FAILURE() << "CreateProcess failed: " << ::GetLastError();
            return;
        }
        for (int wait = 0; wait < 1000 && ::GetFileAttributesW(ready.c_str()) == INVALID_FILE_ATTRIBUTES; ++wait) {
            ::Sleep(10);
        }
    }
    ~WritingProcess() {
        ::TerminateProcess(process_.hProcess, 0);
        ::WaitForSingleObject(process_.hProcess, INFINITE);
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }
    WritingProcess(const WritingProcess&) = delete;
    WritingProcess& operator=(const WritingProcess&) = delete;

private:
    PROCESS_INFORMATION process_{};
};

TEST(SharingTest, FileHeldOpenForWritingByAnotherProcess) {
    TempDir dir;
    const std::string old = "eng\r\n0\r\n";
    WriteBytes(dir.File("setup.ini"), old);
    const SettingsStore store(SystemFileSystem(), dir.File("setup.ini"));
    {
        const WritingProcess writer(dir.File("setup.ini"));
        SetupSettings settings;
        EXPECT_EQ(ErrorCodeOf([&] { store.Load(settings); }), 32);
        EXPECT_EQ(ErrorCodeOf([&] { store.Save({"cz", 1, 1, 1, 1, 1, 1}); }), 32);
        EXPECT_EQ(settings, SetupSettings{});
    }
    EXPECT_EQ(ReadBytes(dir.File("setup.ini")), old);
    std::filesystem::remove(dir.File("setup.ini.ready"));
    EXPECT_EQ(ListDirectory(dir.path()), "setup.ini ");
}

}  // namespace
