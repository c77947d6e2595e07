#include "settings/SetupSettings.h"

#include <tuple>

bool SetupSettings::operator==(const SetupSettings& other) const {
    const auto fields = [](const SetupSettings& s) {
        return std::tie(s.Language, s.BitDepth, s.DepthBuffer, s.HardwareTL, s.Antialiasing, s.Audio,
                        s.Sound);
    };
    return fields(*this) == fields(other);
}
