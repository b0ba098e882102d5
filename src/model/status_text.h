// The status text of a line (Lines Status): flag letters (E existing, S own
// slope, D given diameter, F forced diameter, N own Manning n, I and / for
// infiltration addends ...) and the numbers written after them. Letters are
// compared without regard to case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

// The status text in upper case.
std::string upperStatus(std::string_view status);

// 1-based position of the first `letter` (an upper-case letter) in the
// status, any case; 0 when it holds none.
std::size_t findLetter(std::string_view status, char letter);
inline bool hasLetter(std::string_view status, char letter)
{
    return findLetter(status, letter) > 0;
}

// The number that starts at 1-based position `pos` of the status, read from
// at most `count` characters: blanks skipped, reading stops at the first
// character that cannot continue a number, nothing readable gives 0.
double statusNumber(std::string_view status, std::size_t pos, std::size_t count);

} // namespace model
