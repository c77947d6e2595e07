#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/FileSystem.h"
#include "settings/SetupSettings.h"

// Reads the seven settings from `file` into `settings`, field by field; reading
// stops after the seventh value's line. Throws EInOutError 106 at a value that
// is not a number, leaving the fields read before it with their new values.
void ReadSettings(InputFile& file, SetupSettings& settings);

// A number token of the file: decimal with an optional sign, or "$", "x", "X",
// "0x", "0X" and one to eight hexadecimal digits as 32 signed bits.
std::optional<std::int32_t> ParseInteger(std::string_view token);
