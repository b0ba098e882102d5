/*
 * Formats an error number for the user: zero and positive numbers in decimal, negative ones as
 * their unsigned 32-bit value in eight-digit upper-case hexadecimal.
 */
#include "platform/cad/errors.h"

#include <cstdio>

namespace cad {

std::string errorNumberText(std::int32_t number)
{
    if (number >= 0)
        return std::to_string(number);
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<std::uint32_t>(number));
    return buf;
}

} // namespace cad
