// Win32 file access; error codes are GetLastError's own.
#include "settings/FileSystem.h"

#include <windows.h>

#include <algorithm>

#include "settings/Errors.h"
#include "win32/WideText.h"

namespace {

// GetLastError's number as it is: a full disk gives ERROR_DISK_FULL (112), not
// the store's own "Disk full".
[[noreturn]] void ThrowLastIoError() { throw EInOutError(static_cast<int>(::GetLastError())); }

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    void Close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        if (!::CloseHandle(handle)) {
            ThrowLastIoError();
        }
    }

private:
    HANDLE handle_;
};

// Others may read the file meanwhile, but not write it.
HANDLE Open(const std::string& path, DWORD access, DWORD disposition, DWORD attributes) {
    return ::CreateFileW(win32::ToWide(path).c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                         attributes, nullptr);
}

class Win32InputFile final : public InputFile {
public:
    explicit Win32InputFile(HANDLE handle) : handle_(handle) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        DWORD count = 0;
        if (!::ReadFile(handle_.get(), buffer, static_cast<DWORD>(size), &count, nullptr)) {
            ThrowLastIoError();
        }
        return count;
    }
    void Close() override { handle_.Close(); }

private:
    Handle handle_;
};

class Win32OutputFile final : public OutputFile {
public:
    Win32OutputFile(HANDLE handle, std::string path) : handle_(handle), path_(std::move(path)) {}

    const std::string& path() const override { return path_; }
    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            DWORD count = 0;
            if (!::WriteFile(handle_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count,
                             nullptr)) {
                ThrowLastIoError();
            }
            bytes.remove_prefix(count);
        }
    }
    void Flush() override {
        if (!::FlushFileBuffers(handle_.get())) {
            ThrowLastIoError();
        }
    }
    void Close() override { handle_.Close(); }

private:
    Handle handle_;
    std::string path_;
};

// Attributes the replacement keeps from the file it replaces.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The errors of a file that another program holds open for a moment, as
// virus scanners, the search indexer and sync clients do with a new file. The
// write check has ruled out a file that is really read-only or held, and
// after each of these nothing has changed yet.
bool IsBriefHold(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:   // ReplaceFileW's: both files keep their names
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:  // so too, as a backup name is given
        return true;
    default:
        return false;
    }
}

constexpr DWORD kFirstPause = 10;
constexpr DWORD kLongestWait = 2000;

// Runs `attempt`, which returns a Win32 error code, again after a pause twice
// as long as the one before while it fails with a brief hold, for at most
// about two seconds in all.
template <typename Attempt>
void RetryWhileBrieflyHeld(const Attempt& attempt) {
    DWORD waited = 0;
    for (DWORD pause = kFirstPause;; pause *= 2) {
        const DWORD error = attempt();
        if (error == ERROR_SUCCESS) {
            return;
        }
        if (!IsBriefHold(error) || waited == kLongestWait) {
            throw EInOutError(static_cast<int>(error));
        }
        const DWORD wait = std::min(pause, kLongestWait - waited);
        ::Sleep(wait);
        waited += wait;
    }
}

DWORD ErrorOf(BOOL succeeded) { return succeeded ? ERROR_SUCCESS : ::GetLastError(); }

DWORD MoveNew(const win32::WideText& from, const win32::WideText& to) {
    return ErrorOf(::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

// The old file's name with this added is where ReplaceFileW puts it aside.
constexpr char kBackupSuffix[] = ".old";

// ReplaceFileW keeps the old file's permissions, attributes and alternate
// streams; MoveFileExW would give the new one those of the folder. With a
// backup name a failure leaves both files with a name (without one, the old
// file can be gone), and where the old one is left under the backup name it
// goes back.
DWORD ReplaceExisting(const win32::WideText& from, const win32::WideText& to, const win32::WideText& backup) {
    if (::ReplaceFileW(to.c_str(), from.c_str(), backup.c_str(),
                       REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)) {
        // A backup left behind is an old copy under a name of our own.
        ::DeleteFileW(backup.c_str());
        return ERROR_SUCCESS;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        ::MoveFileExW(backup.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
    }
    return error;
}

class Win32FileSystem final : public FileSystem {
public:
    std::unique_ptr<InputFile> OpenExisting(const std::string& path) override {
        const HANDLE handle = Open(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
        if (handle == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_NOT_FOUND) {
                return nullptr;
            }
            ThrowLastIoError();
        }
        return std::make_unique<Win32InputFile>(handle);
    }

    ReplaceTarget FindReplaceTarget(const std::string& path) override {
        // Opening for writing, as the old file would be, gives the errors a
        // read-only, protected or busy file must give; the replace would not.
        ReplaceTarget target{path};
        Handle probe(Open(path, GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
        if (probe.get() == INVALID_HANDLE_VALUE) {
            if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
                ThrowLastIoError();
            }
            return target;
        }
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(probe.get(), &info)) {
            ThrowLastIoError();
        }
        probe.Close();
        target.exists = true;
        target.kept = info.dwFileAttributes & kKeptAttributes;
        return target;
    }

    Creation CreateExclusive(std::string path, const ReplaceTarget& target) override {
        const DWORD attributes = target.kept == 0 ? FILE_ATTRIBUTE_NORMAL : target.kept;
        const HANDLE handle = Open(path, GENERIC_WRITE, CREATE_NEW, attributes);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ACCESS_DENIED) {
                return {nullptr, error == ERROR_ACCESS_DENIED};
            }
            ThrowLastIoError();
        }
        return {std::make_unique<Win32OutputFile>(handle, std::move(path))};
    }

    std::unique_ptr<OutputFile> OpenToOverwrite(const ReplaceTarget& target) override {
        const HANDLE handle = Open(target.path, GENERIC_WRITE, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL);
        if (handle == INVALID_HANDLE_VALUE) {
            ThrowLastIoError();
        }
        return std::make_unique<Win32OutputFile>(handle, target.path);
    }

    void Replace(const std::string& temporary, const ReplaceTarget& target) override {
        const win32::WideText from = win32::ToWide(temporary);
        const win32::WideText to = win32::ToWide(target.path);
        if (!target.exists) {
            RetryWhileBrieflyHeld([&] { return MoveNew(from, to); });
            return;
        }
        const win32::WideText backup = win32::ToWide(temporary + kBackupSuffix);
        RetryWhileBrieflyHeld([&] { return ReplaceExisting(from, to, backup); });
    }

    void RemoveQuietly(const std::string& path) noexcept override {
        ::DeleteFileW(win32::ToWide(path).c_str());
    }
};

}  // namespace

FileSystem& SystemFileSystem() {
    static Win32FileSystem files;
    return files;
}

std::uint32_t SystemNameSeed() { return ::GetTickCount() ^ (::GetCurrentProcessId() << 16); }
