/*
 * Builds a temporary name by overwriting eight zeros with a salt's hex digits, lowest digit last.
 */
#include "settings/TemporaryName.h"

#include <cstdint>

#include "settings/FileSystem.h"

std::string TemporaryNameBeside(const std::string& target, unsigned attempt) {
    std::string name = target + ".00000000.tmp";
    // The dot is at target.size(), the digits in the eight places after it.
    const std::size_t last = target.size() + 8;
    std::uint32_t salt = SystemNameSeed() ^ (attempt * 0x9E3779B9u);
    for (std::size_t digit = 0; digit < 8; ++digit, salt >>= 4) {
        name[last - digit] = "0123456789abcdef"[salt & 0xF];
    }
    return name;
}
