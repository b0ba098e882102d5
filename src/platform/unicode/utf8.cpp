/*
 * Byte-level UTF-8 helpers. appendUtf8 encodes, utf8Length checks one sequence against the
 * well-formed ranges, and utf8Char decodes a sequence that utf8Length has accepted. firstNonUtf8
 * walks a text with utf8Length and skips ASCII runs eight bytes at a time through skipAsciiWords,
 * which isAscii also uses. firstBytes and sameFolded work on raw bytes.
 */
#include "platform/unicode/utf8.h"

#include <algorithm>
#include <cstring>

namespace unicode {

bool isCharacter(std::uint32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// `cp` is not checked. For example, U+00E9 gives C3 A9 and U+20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t utf8Length(std::string_view s, std::size_t at)
{
    // `at` must be below s.size(); bytes after the first are read only after the length check
    // below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
    const unsigned char c = byte(0);
    if (c < 0x80)
        return 1;
    std::size_t length = 0;
    // The range of the second byte: narrower after the lead bytes whose
    // sequences would otherwise be overlong, surrogates or beyond U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0, C1 and F5..FF start nothing. For example, E0 80 80 would be overlong, ED A0 80 would be
    // U+D800, and F4 90 would pass U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > s.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(k) & 0xC0) != 0x80)
            return 0;
    return length;
}

char32_t utf8Char(std::string_view s, std::size_t at, std::size_t length)
{
    const auto lead = static_cast<unsigned char>(s[at]);
    if (length == 1)
        return lead;
    // Keeps the lead's payload bits (0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes). For example, C3 A9
    // gives (0x03 << 6) | 0x29 = U+00E9.
    char32_t cp = lead & (0xFFU >> (length + 1));
    for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3FU);
    return cp;
}

namespace {

// The offset of the first byte at or after `p` of the eight-byte word that
// holds a byte above ASCII; at most s.size() - 7 past the words of ASCII.
std::size_t skipAsciiWords(std::string_view s, std::size_t p)
{
    std::uint64_t word = 0;
    while (p + sizeof word <= s.size()) {
        // memcpy avoids an unaligned load; any byte with its top bit set makes the masked word
        // non-zero.
        std::memcpy(&word, s.data() + p, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
        p += sizeof word;
    }
    return p;
}

} // namespace

bool isAscii(std::string_view s)
{
    const std::size_t p = skipAsciiWords(s, 0);
    // The bytes from the word that holds a high byte, or the last seven or fewer bytes, are
    // checked one at a time.
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(p), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::size_t firstNonUtf8(std::string_view s)
{
    std::size_t p = 0;
    while (p < s.size()) {
        p = skipAsciiWords(s, p);
        if (p >= s.size())
            break;
        // An ASCII byte in the tail or inside the stopping word is accepted here as length 1.
        const std::size_t n = utf8Length(s, p);
        if (n == 0)
            return p;
        p += n;
    }
    return std::string_view::npos;
}

std::string_view firstBytes(std::string_view s, std::size_t bytes)
{
    if (s.size() <= bytes)
        return s;
    std::size_t n = bytes;
    // s[n] is the first byte that is left out; backing off past continuation bytes cuts before a
    // lead byte. For example, 61 C3 A9 with bytes 2 gives "a".
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0U) == 0x80U)
        --n;
    return s.substr(0, n);
}

bool sameFolded(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) {
        // Only ASCII letters fold, so the bytes of multibyte characters must match exactly.
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

} // namespace unicode
