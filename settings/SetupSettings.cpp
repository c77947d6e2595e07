/*
 * Compares records field by field through tuples of references, copying nothing.
 */
#include "settings/SetupSettings.h"

bool SetupSettings::operator==(const SetupSettings& other) const {
    return SettingValues(*this) == SettingValues(other);
}
