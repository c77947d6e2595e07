// POSIX file access, with errno translated to the numbers Windows gives.
#include "settings/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>
#include <memory>

#include "settings/Errors.h"
#include "settings/posix/ErrnoCodes.h"

namespace {

[[noreturn]] void ThrowErrno() { throw EInOutError(WindowsErrorCode(errno)); }

// When a file is being created, a missing name means a missing directory.
[[noreturn]] void ThrowCreateErrno() {
    throw EInOutError(errno == ENOENT ? io_error::kInvalidFilename : WindowsErrorCode(errno));
}

// A directory, FIFO, device or socket is never read or replaced; Windows
// says "access denied" of a directory.
[[noreturn]] void ThrowNotRegularFile() { throw EInOutError(io_error::kAccessDenied); }

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    void Close() {
        const int fd = fd_;
        fd_ = -1;  // the descriptor is gone even when close fails
        if (::close(fd) != 0) {
            ThrowErrno();
        }
    }

private:
    int fd_;
};

class PosixInputFile final : public InputFile {
public:
    explicit PosixInputFile(int fd) : fd_(fd) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        for (;;) {
            const ssize_t count = ::read(fd_.get(), buffer, size);
            if (count >= 0) {
                return static_cast<std::size_t>(count);
            }
            if (errno != EINTR) {
                ThrowErrno();
            }
        }
    }
    void Close() override { fd_.Close(); }

private:
    Descriptor fd_;
};

class PosixOutputFile final : public OutputFile {
public:
    PosixOutputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

    const std::string& path() const override { return path_; }
    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = ::write(fd_.get(), bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) {
                ThrowErrno();
            }
            bytes.remove_prefix(count > 0 ? static_cast<std::size_t>(count) : 0);
        }
    }
    void Flush() override {
        if (::fsync(fd_.get()) != 0) {
            ThrowErrno();
        }
    }
    void Close() override { fd_.Close(); }

private:
    Descriptor fd_;
    std::string path_;
};

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<InputFile> OpenExisting(const std::string& path) override {
        // Without O_NONBLOCK a FIFO's open waits for a writer; a regular
        // file's reads ignore the flag.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) {
                return nullptr;
            }
            if (errno == ENXIO) {  // a socket, or a device with nothing behind it
                ThrowNotRegularFile();
            }
            ThrowErrno();
        }
        auto file = std::make_unique<PosixInputFile>(fd);
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            ThrowErrno();
        }
        if (!S_ISREG(info.st_mode)) {
            ThrowNotRegularFile();
        }
        return file;
    }

    ReplaceTarget FindReplaceTarget(const std::string& path) override {
        ReplaceTarget target{path};
        for (int hops = 0;; ++hops) {
            struct stat info {};
            if (::lstat(target.path.c_str(), &info) != 0) {
                if (errno != ENOENT) {
                    ThrowErrno();
                }
                return target;
            }
            if (!S_ISLNK(info.st_mode)) {
                if (!S_ISREG(info.st_mode)) {
                    ThrowNotRegularFile();
                }
                // rename() ignores the target's own mode, so ask first.
                if (::access(target.path.c_str(), W_OK) != 0) {
                    ThrowErrno();
                }
                target.exists = true;
                target.kept = info.st_mode & 07777;
                return target;
            }
            if (hops == kMaxLinks) {
                throw EInOutError(io_error::kInvalidFilename);
            }
            target.path = LinkTarget(target.path);
        }
    }

    Creation CreateExclusive(std::string path, const ReplaceTarget& target) override {
        const mode_t mode = target.exists ? static_cast<mode_t>(target.kept) : 0666;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST || WindowsErrorCode(errno) == io_error::kAccessDenied) {
                return {nullptr, errno != EEXIST};
            }
            ThrowCreateErrno();
        }
        // The umask applied at creation must not narrow the old file's bits.
        if (target.exists && ::fchmod(fd, mode) != 0) {
            const int error = errno;
            ::close(fd);
            RemoveQuietly(path);
            throw EInOutError(WindowsErrorCode(error));
        }
        return {std::make_unique<PosixOutputFile>(fd, std::move(path))};
    }

    std::unique_ptr<OutputFile> OpenToOverwrite(const ReplaceTarget& target) override {
        // A FIFO put in the file's place meanwhile fails to open (ENXIO)
        // rather than waiting for a reader.
        const int fd = ::open(target.path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            ThrowErrno();
        }
        return std::make_unique<PosixOutputFile>(fd, target.path);
    }

    void Replace(const std::string& temporary, const ReplaceTarget& target) override {
        if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
            ThrowErrno();
        }
        SyncDirectoryQuietly(DirectoryOf(target.path));
    }

    void RemoveQuietly(const std::string& path) noexcept override { ::unlink(path.c_str()); }

private:
    // As many links as the kernel follows before it gives up (ELOOP).
    static constexpr int kMaxLinks = 40;

    // Where the symbolic link at `path` points, relative to the link's own
    // directory.
    static std::string LinkTarget(const std::string& path) {
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), link, sizeof link);
        if (length < 0) {
            ThrowErrno();
        }
        if (static_cast<std::size_t>(length) == sizeof link) {
            throw EInOutError(io_error::kInvalidFilename);
        }
        const std::string next(link, static_cast<std::size_t>(length));
        return next.front() == '/' ? next : DirectoryOf(path) + "/" + next;
    }

    // Makes the rename itself durable; the new contents are already safe, so a
    // failure here is not worth reporting.
    static void SyncDirectoryQuietly(const std::string& directory) {
        const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
};

}  // namespace

FileSystem& SystemFileSystem() {
    static PosixFileSystem files;
    return files;
}

// The clock tells calls apart; the stack's address, placed anew at each start,
// processes.
std::uint32_t SystemNameSeed() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_nsec) ^
           static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&now) >> 4);
}
