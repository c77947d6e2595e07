#include "settings/ReplaceFile.h"

#include "settings/Errors.h"
#include "settings/TemporaryName.h"

namespace {

// Names tried before a save gives up: only many saves at once, or files left
// by interrupted ones, take a name.
constexpr unsigned kNameAttempts = 100;

// A new file of our own name beside `target`.
std::unique_ptr<OutputFile> CreateTemporaryBeside(FileSystem& files, const ReplaceTarget& target) {
    for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (auto file = files.CreateExclusive(TemporaryNameBeside(target.path, attempt), target)) {
            return file;
        }
    }
    throw EInOutError(io_error::kFileExists);
}

// Removes the new file unless it has taken the old one's place, closing it
// first so that it can be removed on every system.
class TemporaryFile {
public:
    TemporaryFile(FileSystem& files, std::unique_ptr<OutputFile> file)
        : files_(files), file_(std::move(file)), path_(file_->path()) {}
    ~TemporaryFile() {
        if (!placed_) {
            file_.reset();
            files_.RemoveQuietly(path_);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    OutputFile& file() { return *file_; }
    void PutInPlaceOf(const std::string& target) {
        files_.Replace(path_, target);
        placed_ = true;
    }

private:
    FileSystem& files_;
    std::unique_ptr<OutputFile> file_;
    std::string path_;
    bool placed_ = false;
};

}  // namespace

void ReplaceFileContents(FileSystem& files, const std::string& path, std::string_view bytes) {
    const ReplaceTarget target = files.FindReplaceTarget(path);
    TemporaryFile temporary(files, CreateTemporaryBeside(files, target));
    temporary.file().Write(bytes);
    temporary.file().Flush();
    temporary.file().Close();
    temporary.PutInPlaceOf(target.path);
}
