#include "settings/TemporaryName.h"

#include <chrono>
#include <cstdint>

namespace {

// The clock tells calls apart, the stack's address (randomised at start)
// processes, and the attempt number each try of one call.
std::uint32_t Salt(unsigned attempt) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto stack = reinterpret_cast<std::uintptr_t>(&ticks) >> 4;
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(stack) ^ (attempt * 0x9E3779B9u);
}

}  // namespace

std::string TemporaryNameBeside(const std::string& target, unsigned attempt) {
    std::string name = target + ".00000000.tmp";
    const std::size_t last = target.size() + 8;
    std::uint32_t salt = Salt(attempt);
    for (std::size_t digit = 0; digit < 8; ++digit, salt >>= 4) {
        name[last - digit] = "0123456789abcdef"[salt & 0xF];
    }
    return name;
}
