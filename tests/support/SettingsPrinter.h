#pragma once

#include <ostream>

#include "settings/SetupSettings.h"

// Shows a record readably in test failures.
inline void PrintTo(const SetupSettings& s, std::ostream* out) {
    *out << '{' << testing::PrintToString(s.Language) << ", " << s.BitDepth << ", " << s.DepthBuffer << ", "
         << s.HardwareTL << ", " << s.Antialiasing << ", " << s.Audio << ", " << s.Sound << '}';
}
