#pragma once

#include <string>

#include "settings/SetupSettings.h"

// The file's bytes for `settings`: the language as held, then the six numbers
// in decimal, each line ended by CR LF and nothing after the last.
std::string FormatSettings(const SetupSettings& settings);

// Czech, 32-bit colour and every option on, the hidden sound flag included.
SetupSettings DefaultSettings();
