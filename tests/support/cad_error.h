// The number of the drawing-host error that a call throws; 0 when it throws none.
#pragma once

#include "platform/cad/errors.h"

#include <cstdint>
#include <functional>

namespace testsupport {

inline std::int32_t errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const cad::Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace testsupport
