/*
 * Checks what loading and saving do while another process has a file open. That process is this
 * same executable, started again with a mode argument that its main handles instead of running
 * tests. HoldingProcess starts it and waits for a ready file to appear beside the held one, and
 * the tests then use the store and compare the error code, the bytes and the directory's names.
 * For the scans, ScannedFileSystem starts the process inside Replace, so the steps of a save
 * before that run undisturbed.
 */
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

// Another process holding a file open, until destroyed or as long as
// `arguments` after the file tell it: by default for writing, until destroyed.
class HoldingProcess {
public:
    explicit HoldingProcess(const std::string& file, const std::wstring& mode = L"--hold-open",
                            const std::wstring& arguments = L"") {
        // The child creates this file after trying to open the held one, so once it exists that
        // attempt is over.
        const std::wstring ready = std::filesystem::path(file + ".ready").wstring();
        // The quotes keep a path with spaces in one piece, which matters because the child
        // recognises its modes by the exact number of arguments: three with --hold-open, four with
        // --scan and its milliseconds.
        std::wstring command = L"\"" + OwnPath() + L"\" " + mode + L" \"" +
                               std::filesystem::path(file).wstring() + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // CreateProcessW may write into its command line, so it gets the string's own modifiable
        // buffer.
        if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_)) {
            ADD_FAILURE() << "CreateProcess failed: " << ::GetLastError();
            return;
        }
        // At most 1000 rounds of 10 ms, about ten seconds in all.
        for (int wait = 0; wait < 1000 && ::GetFileAttributesW(ready.c_str()) == INVALID_FILE_ATTRIBUTES; ++wait) {
            ::Sleep(10);
        }
    }
    // Termination is only requested by the first call. Waiting for the process to end makes sure
    // that its hold on the file is gone before the test reads or removes anything. With
    // --hold-open the child sleeps without limit, so this is what ends it.
    ~HoldingProcess() {
        ::TerminateProcess(process_.hProcess, 0);
        ::WaitForSingleObject(process_.hProcess, INFINITE);
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }
    // A copy would terminate the same process and close the same handles a second time.
    HoldingProcess(const HoldingProcess&) = delete;
    HoldingProcess& operator=(const HoldingProcess&) = delete;

private:
    PROCESS_INFORMATION process_{};
};

TEST(SharingTest, FileHeldOpenForWritingByAnotherProcess) {
    TempDir dir;
    const std::string old = "eng\r\n0\r\n";
    WriteBytes(dir.File("setup.ini"), old);
    const SettingsStore store(SystemFileSystem(), dir.File("setup.ini"));
    {
        // The child has write access and shares reading only. Another open for reading the data
        // succeeds only if it shares writing in turn, and one for writing is refused.
        const HoldingProcess writer(dir.File("setup.ini"));
        SetupSettings settings;
        EXPECT_EQ(ErrorCodeOf([&] { store.Load(settings); }), 32);
        EXPECT_EQ(ErrorCodeOf([&] { store.Save({"cz", 1, 1, 1, 1, 1, 1}); }), 32);
        EXPECT_EQ(settings, SetupSettings{});
    }
    EXPECT_EQ(ReadBytes(dir.File("setup.ini")), old);
    // The ready file comes from the helper process, not from the save, so it goes before the names
    // are compared.
    std::filesystem::remove(dir.File("setup.ini.ready"));
    EXPECT_EQ(ListDirectory(dir.path()), "setup.ini ");
}

// The system's file access, where a virus scanner opens each new file for
// `scan` milliseconds as the save is about to put it in place.
class ScannedFileSystem final : public FileSystem {
public:
    explicit ScannedFileSystem(unsigned scan) : scan_(scan) {}

    std::unique_ptr<InputFile> OpenExisting(const std::string& path) override {
        return SystemFileSystem().OpenExisting(path);
    }
    ReplaceTarget FindReplaceTarget(const std::string& path) override {
        return SystemFileSystem().FindReplaceTarget(path);
    }
    Creation CreateExclusive(std::string path, const ReplaceTarget& target) override {
        return SystemFileSystem().CreateExclusive(std::move(path), target);
    }
    std::unique_ptr<OutputFile> OpenToOverwrite(const ReplaceTarget& target) override {
        return SystemFileSystem().OpenToOverwrite(target);
    }
    void Replace(const std::string& temporary, const ReplaceTarget& target) override {
        // The scanner does not share deletion, which renaming the file needs, so the real Replace
        // below meets a sharing conflict until the scan ends. If Replace throws, unwinding
        // destroys the scanner first: the file is free again before a handler in the caller runs,
        // and a ten-second scan is cut short.
        const HoldingProcess scanner(temporary, L"--scan", std::to_wstring(scan_));
        std::filesystem::remove(temporary + ".ready");
        SystemFileSystem().Replace(temporary, target);
    }
    void RemoveQuietly(const std::string& path) noexcept override { SystemFileSystem().RemoveQuietly(path); }

private:
    unsigned scan_;
};

struct ScanCase {
    const char* name;
    bool fileExists;
    unsigned scan;
    // The expected result of ErrorCodeOf, where 0 means that the save succeeds.
    int code;
};

// A scan of a moment is waited out, one of ten seconds is not (about two).
const ScanCase kScans[] = {
    {"ReplacingAFileScannedForAMoment", true, 300, 0},
    {"CreatingAFileScannedForAMoment", false, 300, 0},
    {"ReplacingAFileScannedTooLong", true, 10000, 32},
    {"CreatingAFileScannedTooLong", false, 10000, 32},
};

void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

class ScannedSaveTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScannedSaveTest, OnlyTheReplaceWaitsForTheScanner) {
    TempDir dir;
    const std::string file = dir.File("setup.ini");
    const std::string old = "eng\r\n0\r\n";
    if (GetParam().fileExists) {
        WriteBytes(file, old);
    }
    ScannedFileSystem files(GetParam().scan);
    EXPECT_EQ(ErrorCodeOf([&] { SettingsStore(files, file).Save({"cz", 1, 1, 1, 1, 1, 1}); }), GetParam().code);
    if (GetParam().code == 0) {
        EXPECT_EQ(ReadBytes(file), "cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
        EXPECT_EQ(ListDirectory(dir.path()), "setup.ini ");
    } else {
        // A failed save leaves no temporary file: the directory holds just the old file, or
        // nothing if there was none.
        EXPECT_EQ(ListDirectory(dir.path()), GetParam().fileExists ? "setup.ini " : "");
        if (GetParam().fileExists) {
            EXPECT_EQ(ReadBytes(file), old);
        }
    }
}

// GoogleTest builds the test names from these, so each must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Scans, ScannedSaveTest, testing::ValuesIn(kScans),
                         [](const testing::TestParamInfo<ScanCase>& scan) { return scan.param.name; });

}  // namespace
