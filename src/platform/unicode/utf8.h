// UTF-8 at the level of bytes, for the readers and writers of files that
// carry text (the drawing host's code pages, the parts of a workbook): the
// bytes of a character, whether a value is a character at all, the halves
// of a UTF-16 surrogate pair, and where a text's bytes stop being
// well-formed UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace unicode {

// Whether `cp` is a character: at most U+10FFFF and no surrogate.
[[nodiscard]] bool isCharacter(std::uint32_t cp);

// Whether `u` is the first (high) or the second (low) half of a UTF-16
// surrogate pair.
[[nodiscard]] constexpr bool isHighSurrogate(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
[[nodiscard]] constexpr bool isLowSurrogate(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
// The character the surrogate pair `high`, `low` stands for.
[[nodiscard]] constexpr char32_t fromSurrogates(std::uint32_t high, std::uint32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Appends the UTF-8 bytes of the character `cp` (isCharacter) to `out`.
void appendUtf8(std::string& out, char32_t cp);

// The length (1 to 4) of the well-formed UTF-8 sequence at offset `at` of
// `s`; 0 when the bytes there are none (a stray continuation byte, a lead
// byte whose sequence is cut, overlong, beyond U+10FFFF or a surrogate).
[[nodiscard]] std::size_t utf8Length(std::string_view s, std::size_t at);

// The character of the well-formed sequence of `length` bytes (utf8Length)
// at offset `at` of `s`.
[[nodiscard]] char32_t utf8Char(std::string_view s, std::size_t at, std::size_t length);

// Whether every byte of `s` is ASCII (below 0x80); eight bytes at a time.
[[nodiscard]] bool isAscii(std::string_view s);

// The offset of the first byte of `s` that starts no well-formed UTF-8
// sequence; npos when all of `s` is UTF-8. ASCII is passed eight bytes at a
// time.
[[nodiscard]] std::size_t firstNonUtf8(std::string_view s);

// The first bytes of `s`, at most `bytes` of them, never cut inside a UTF-8
// character.
[[nodiscard]] std::string_view firstBytes(std::string_view s, std::size_t bytes);

// Whether `a` and `b` read the same with ASCII letters of either case (names
// of layers, blocks, file extensions, archive parts).
[[nodiscard]] bool sameFolded(std::string_view a, std::string_view b);

} // namespace unicode
