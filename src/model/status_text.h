// The status text of a line (Lines Status): flag letters (E existing, S own
// slope, D given diameter, F forced diameter, N own Manning n, I and / for
// infiltration addends ...) and the numbers written after them. Letters are
// compared without regard to case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

// A flag letter in upper case: the letters are ASCII, so only a to z change,
// without a call into the C library's locale tables (the design asks for
// the letters of every line many times over).
inline char upperLetter(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

// The status text in upper case.
std::string upperStatus(std::string_view status);

// 1-based position of the first `letter` (an upper-case letter) in the
// status, any case; 0 when it holds none.
inline std::size_t findLetter(std::string_view status, char letter)
{
    for (std::size_t i = 0; i < status.size(); ++i)
        if (upperLetter(status[i]) == letter)
            return i + 1;
    return 0;
}
inline bool hasLetter(std::string_view status, char letter)
{
    return findLetter(status, letter) > 0;
}

// The number that starts at 1-based position `pos` of the status, read from
// at most `count` characters: blanks skipped, reading stops at the first
// character that cannot continue a number, nothing readable gives 0.
double statusNumber(std::string_view status, std::size_t pos, std::size_t count);

} // namespace model
