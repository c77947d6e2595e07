#pragma once

#include <cstdint>
#include <string>

// The name of a new file beside `target`: "<target>.<8 hex digits>.tmp", the
// digits from `salt`, which a caller varies between attempts.
std::string TemporaryNameBeside(const std::string& target, std::uint32_t salt);
