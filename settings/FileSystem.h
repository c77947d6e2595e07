// The operating system's file access as the store needs it. Every failing call
// throws EInOutError with the error number as Windows counts it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class InputFile {
public:
    virtual ~InputFile() = default;  // closes quietly if Close was not called
    // Returns 0 at the end of the file.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    virtual void Close() = 0;
};

class OutputFile {
public:
    virtual ~OutputFile() = default;  // closes quietly if Close was not called
    virtual const std::string& path() const = 0;
    virtual void Write(std::string_view bytes) = 0;
    // Returns once the bytes written are on the disk.
    virtual void Flush() = 0;
    virtual void Close() = 0;
};

// The file a save replaces, as found before the save.
struct ReplaceTarget {
    std::string path;
    bool exists = false;
    // What the replacement keeps: the mode's permission bits on POSIX, the
    // file attributes on Windows.
    unsigned kept = 0;
};

// What CreateExclusive made: the new file, or none and why.
struct Creation {
    std::unique_ptr<OutputFile> file;
    // Without a file: the folder lets no new file be made (access denied),
    // rather than the name being taken.
    bool folderRefused = false;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Opens an existing file for reading; others may read it meanwhile but not
    // write it. Returns nullptr when the file does not exist.
    virtual std::unique_ptr<InputFile> OpenExisting(const std::string& path) = 0;

    // The file that replacing `path` must replace (a symbolic link is followed),
    // after checking that an existing one may be written.
    virtual ReplaceTarget FindReplaceTarget(const std::string& path) = 0;

    // Creates the file `path`, which must not exist yet, with what it keeps of
    // an existing `target`.
    virtual Creation CreateExclusive(std::string path, const ReplaceTarget& target) = 0;

    // Opens the existing `target` to be written over in place, emptied.
    virtual std::unique_ptr<OutputFile> OpenToOverwrite(const ReplaceTarget& target) = 0;

    // Puts `temporary` in the place of `target` in one step.
    virtual void Replace(const std::string& temporary, const ReplaceTarget& target) = 0;

    // Removes a file, ignoring failure: used only to clean up.
    virtual void RemoveQuietly(const std::string& path) noexcept = 0;
};

// The operating system's file access.
FileSystem& SystemFileSystem();

// A number that differs between processes and from call to call, which the
// names of temporary files start from.
std::uint32_t SystemNameSeed();
