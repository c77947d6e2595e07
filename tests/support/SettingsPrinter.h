/*
 * Prints a record's values in braces, in the order in which SettingValues gives them.
 */
#pragma once

#include <ostream>
#include <tuple>

#include "settings/SetupSettings.h"

// Shows a record readably in test failures.
inline void PrintTo(const SetupSettings& settings, std::ostream* out) {
    // The brace stands before the first value, the comma before each later one.
    const char* separator = "{";
    std::apply(
        [&](const auto&... value) {
            ((*out << separator << testing::PrintToString(value), separator = ", "), ...);
        },
        SettingValues(settings));
    *out << '}';
}
