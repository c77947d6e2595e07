#include "settings/TemporaryName.h"

std::string TemporaryNameBeside(const std::string& target, std::uint32_t salt) {
    std::string name = target + ".00000000.tmp";
    const std::size_t last = target.size() + 8;
    for (std::size_t digit = 0; digit < 8; ++digit, salt >>= 4) {
        name[last - digit] = "0123456789abcdef"[salt & 0xF];
    }
    return name;
}
