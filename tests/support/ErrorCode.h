#pragma once

#include "settings/Errors.h"

// The code of the EInOutError that `operation` raises, 0 when it raises none.
template <typename Operation>
int ErrorCodeOf(Operation operation) {
    try {
        operation();
    } catch (const EInOutError& error) {
        return error.ErrorCode();
    }
    return 0;
}
