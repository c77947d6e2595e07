// Win32 file access; error codes are GetLastError's own.
#include "settings/FileSystem.h"

#include <windows.h>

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

    std::unique_ptr<OutputFile> CreateExclusive(std::string path, const ReplaceTarget& target) override {
        const DWORD attributes = target.kept == 0 ? FILE_ATTRIBUTE_NORMAL : target.kept;
        const HANDLE handle = Open(path, GENERIC_WRITE, CREATE_NEW, attributes);
        if (handle == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS) {
                return nullptr;
            }
            ThrowLastIoError();
        }
        return std::make_unique<Win32OutputFile>(handle, std::move(path));
    }

    void Replace(const std::string& temporary, const std::string& target) override {
        if (!::MoveFileExW(win32::ToWide(temporary).c_str(), win32::ToWide(target).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            ThrowLastIoError();
        }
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
