/*
 * Passes file access on to the system but makes a save fail at one chosen step with a chosen code.
 * FaultyFileSystem itself fails creation and replacement before the real call is made. The files
 * it creates are wrapped in FaultyOutputFile, which asks the same FailAt when writing, flushing
 * and closing. Input files and files opened to overwrite are handed out unwrapped, so these
 * failures do not reach them.
 */
#pragma once

#include <string>

#include "settings/Errors.h"
#include "settings/FileSystem.h"

enum class SaveStep { Create, Write, Flush, Close, Replace };

// The system's file access, failing with `code` at one step of a save. A
// failing write first writes half of its bytes.
class FaultyFileSystem final : public FileSystem {
public:
    FaultyFileSystem(SaveStep failing, int code) : failing_(failing), code_(code) {}

    std::unique_ptr<InputFile> OpenExisting(const std::string& path) override {
        return SystemFileSystem().OpenExisting(path);
    }
    ReplaceTarget FindReplaceTarget(const std::string& path) override {
        return SystemFileSystem().FindReplaceTarget(path);
    }
    Creation CreateExclusive(std::string path, const ReplaceTarget& target) override;
    std::unique_ptr<OutputFile> OpenToOverwrite(const ReplaceTarget& target) override {
        return SystemFileSystem().OpenToOverwrite(target);
    }
    void Replace(const std::string& temporary, const ReplaceTarget& target) override {
        FailAt(SaveStep::Replace);
        SystemFileSystem().Replace(temporary, target);
    }
    void RemoveQuietly(const std::string& path) noexcept override {
        SystemFileSystem().RemoveQuietly(path);
    }

    // Public because FaultyOutputFile calls it too. For a step other than the chosen one it does
    // nothing.
    void FailAt(SaveStep step) const {
        if (step == failing_) {
            throw EInOutError(code_);
        }
    }

private:
    SaveStep failing_;
    int code_;
};

class FaultyOutputFile final : public OutputFile {
public:
    FaultyOutputFile(const FaultyFileSystem& files, std::unique_ptr<OutputFile> file)
        : files_(files), file_(std::move(file)) {}

    const std::string& path() const override { return file_->path(); }
    void Write(std::string_view bytes) override {
        // Of 7 bytes, 3 are written before the possible failure and the other 4 after it.
        file_->Write(bytes.substr(0, bytes.size() / 2));
        files_.FailAt(SaveStep::Write);
        file_->Write(bytes.substr(bytes.size() / 2));
    }
    void Flush() override {
        files_.FailAt(SaveStep::Flush);
        file_->Flush();
    }
    void Close() override {
        // The real file is closed before the failure is raised, so no open handle stands in the
        // way of removing it.
        file_->Close();
        files_.FailAt(SaveStep::Close);
    }

private:
    // Only a reference, so the file system must outlive the files it creates.
    const FaultyFileSystem& files_;
    std::unique_ptr<OutputFile> file_;
};

// Defined down here because make_unique needs the complete FaultyOutputFile.
inline Creation FaultyFileSystem::CreateExclusive(std::string path, const ReplaceTarget& target) {
    FailAt(SaveStep::Create);
    Creation created = SystemFileSystem().CreateExclusive(std::move(path), target);
    // A creation without a file is returned as it came, with nothing to wrap.
    if (created.file) {
        created.file = std::make_unique<FaultyOutputFile>(*this, std::move(created.file));
    }
    return created;
}
