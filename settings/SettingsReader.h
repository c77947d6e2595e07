#pragma once

#include "settings/FileSystem.h"
#include "settings/SetupSettings.h"

// Reads the settings from `file` into `settings`, field by field; reading stops
// after the last setting's line. Throws EInOutError 106 at a value that is not
// a number, leaving the fields read before it with their new values.
void ReadSettings(InputFile& file, SetupSettings& settings);
