/*
 * Loads and saves the settings through a store bound to one path; the free functions each build a
 * temporary store over the system's file access. Loading a missing file writes the defaults first,
 * so a load can also fail as a save does.
 */
#include "settings/SettingsFile.h"

#include "settings/Errors.h"
#include "settings/ReplaceFile.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"

const char* const SettingsFileName = "setup.ini";

SettingsStore::SettingsStore(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {}

void SettingsStore::Load(SetupSettings& settings) const {
    auto file = files_.OpenExisting(path_);
    // Null means the file does not exist; other open failures throw, so defaults never replace an
    // unreadable file.
    if (!file) {
        WriteDefaults();
        file = files_.OpenExisting(path_);
        if (!file) {
            throw EInOutError(io_error::kFileNotFound);
        }
    }
    ReadSettings(*file, settings);
    file->Close();
}

void SettingsStore::Save(const SetupSettings& settings) const {
    ReplaceFileContents(files_, path_, FormatSettings(settings));
}

void SettingsStore::WriteDefaults() const { Save(DefaultSettings()); }

void LoadSettings(SetupSettings& settings) {
    SettingsStore(SystemFileSystem(), SettingsFileName).Load(settings);
}

void SaveSettings(const SetupSettings& settings) {
    SettingsStore(SystemFileSystem(), SettingsFileName).Save(settings);
}

void WriteDefaultSettings() { SettingsStore(SystemFileSystem(), SettingsFileName).WriteDefaults(); }
