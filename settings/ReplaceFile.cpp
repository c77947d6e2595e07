#include "settings/ReplaceFile.h"

namespace {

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
    TemporaryFile temporary(files, files.CreateTemporaryBeside(target));
    temporary.file().Write(bytes);
    temporary.file().Flush();
    temporary.file().Close();
    temporary.PutInPlaceOf(target.path);
}
