#include "settings/ReplaceFile.h"

#include "settings/Errors.h"
#include "settings/TemporaryName.h"

namespace {

// Names tried before a save gives up: only many saves at once, or files left
// by interrupted ones, take a name.
constexpr unsigned kNameAttempts = 100;

// A new file of our own name beside `target`, or nullptr when the folder lets
// no new file be made.
std::unique_ptr<OutputFile> CreateTemporaryBeside(FileSystem& files, const ReplaceTarget& target) {
    for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
        Creation created = files.CreateExclusive(TemporaryNameBeside(target.path, attempt), target);
        if (created.file || created.folderRefused) {
            return std::move(created.file);
        }
    }
    throw EInOutError(io_error::kFileExists);
}

// An administrator may let the file itself be written in a folder that takes
// no new file: it is then written over in place, which an interruption can
// leave incomplete.
void OverwriteInPlace(FileSystem& files, const ReplaceTarget& target, std::string_view bytes) {
    if (!target.exists) {
        throw EInOutError(io_error::kAccessDenied);
    }
    const auto file = files.OpenToOverwrite(target);
    file->Write(bytes);
    file->Flush();
    file->Close();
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
    void PutInPlaceOf(const ReplaceTarget& target) {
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
    auto created = CreateTemporaryBeside(files, target);
    if (!created) {
        OverwriteInPlace(files, target, bytes);
        return;
    }
    TemporaryFile temporary(files, std::move(created));
    temporary.file().Write(bytes);
    temporary.file().Flush();
    temporary.file().Close();
    temporary.PutInPlaceOf(target);
}
