// Loading and saving the settings file. Every failure raises EInOutError, after
// the file has been closed; nothing here catches.
#pragma once

#include <string>

#include "settings/Errors.h"
#include "settings/FileSystem.h"
#include "settings/SetupSettings.h"

// A bare name: the file lives in the current working directory.
extern const char* const SettingsFileName;

// Fills `settings` field by field from the settings file, creating it with the
// default contents first when it does not exist. After a failure the fields
// read before it keep their new values.
void LoadSettings(SetupSettings& settings);

// Replaces the settings file with `settings`. Either the whole new file is in
// place or the old one is untouched.
void SaveSettings(const SetupSettings& settings);

// Replaces the settings file with the default contents.
void WriteDefaultSettings();

// The same operations on any file through any file access.
class SettingsStore {
public:
    SettingsStore(FileSystem& files, std::string path);

    void Load(SetupSettings& settings) const;
    void Save(const SetupSettings& settings) const;
    void WriteDefaults() const;

private:
    FileSystem& files_;
    std::string path_;
};
