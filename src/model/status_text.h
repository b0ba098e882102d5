// The status text of a line (Lines Status): flag letters (E existing, S own
// slope, D given diameter, F forced diameter, N own Manning n, I and / for
// infiltration addends ...) and the numbers written after them. Letters are
// compared without regard to case.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// 1-based position of the first `letter` (an upper-case letter, A to Z) in
// the status, any case; 0 when it holds none.
inline std::size_t findLetter(std::string_view status, char letter)
{
    // A letter's two cases differ in bit 0x20 alone, and no other character
    // gives the same with that bit set.
    const char either = static_cast<char>(letter | 0x20);
    // The seven characters of a line's status (asked for many times over in
    // a design) are compared at once in a 64-bit word: a byte is zero where
    // the letter stands, and the lowest zero byte is the first place (the
    // borrow of the test marks bytes above a zero byte only).
    constexpr std::size_t kStatusChars = 7;
    if (status.size() == kStatusChars && std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        std::uint64_t word = 0; // the eighth byte stays 0: 0x20 after the OR, never a letter
        std::memcpy(&word, status.data(), kStatusChars);
        const std::uint64_t x =
            (word | (kOnes * 0x20)) ^ (kOnes * static_cast<unsigned char>(either));
        const std::uint64_t zero = (x - kOnes) & ~x & (kOnes * 0x80);
        return zero == 0 ? 0 : static_cast<std::size_t>(std::countr_zero(zero) / 8) + 1;
    }
    for (std::size_t i = 0; i < status.size(); ++i)
        if (static_cast<char>(status[i] | 0x20) == either)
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
