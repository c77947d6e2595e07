#pragma once

#include <string>

#include "settings/SetupSettings.h"

// The file's bytes for `settings`: one line per setting, the language as held
// and the numbers in decimal, each line ended by CR LF and nothing after the
// last.
std::string FormatSettings(const SetupSettings& settings);

// The record the default file holds.
SetupSettings DefaultSettings();
