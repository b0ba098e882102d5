// Code pages of one or two bytes a character (Windows, DOS, ISO 8859, the
// East Asian double-byte pages), read from iconv into tables: what each byte
// stands for, and each pair after a lead byte. Reading and writing are exact
// inverses: every byte or pair is one character, never combined with the
// next (iconv's Hebrew and Vietnamese converters join a letter with the
// marks after it and hold the last letter back), and a character is written
// only as bytes that read back as it (no look-alike such as the full-width
// cent sign for the cent sign). Bytes below 0x80 are ASCII in every page:
// the files that use them keep their structure, and the escape backslash,
// in ASCII.
#pragma once

#include <iconv.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace unicode {

class CodePage {
public:
    // The page iconv knows by `iconvName` ("CP1252", "JOHAB"); none when
    // iconv does not know it.
    [[nodiscard]] static std::unique_ptr<CodePage> open(const std::string& iconvName);
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    // What the bytes at offset `at` (< s.size()) of `s` stand for: one
    // character of one or two bytes; `defined` false and `length` 1 for a
    // byte that starts none (a byte the page leaves out, a lead byte
    // without a trail byte the page pairs it with).
    struct Char {
        char32_t cp = 0;
        std::size_t length = 1;
        bool defined = false;
    };
    [[nodiscard]] Char read(std::string_view s, std::size_t at);

    // The character the byte `b` stands for alone; none for a lead byte or
    // a byte the page leaves out.
    [[nodiscard]] std::optional<char32_t> single(unsigned char b) const;

    // Appends the bytes of the character `cp` to `out`; false, nothing
    // appended, when the page has no bytes that read back as `cp`.
    bool append(std::string& out, char32_t cp);

private:
    CodePage(iconv_t toUtf32, iconv_t fromUtf32);
    // The characters of `bytes` through iconv, the state flushed; none
    // unless they are exactly one character. `incomplete` tells that the
    // bytes only begin one.
    std::optional<char32_t> convertOne(std::string_view bytes, bool* incomplete = nullptr);
    const std::array<char32_t, 256>& pairsOf(unsigned char lead);

    static constexpr char32_t kNone = 0xFFFFFFFF; // no character
    static constexpr char32_t kLead = 0xFFFFFFFE; // begins a pair
    iconv_t m_toUtf32;
    iconv_t m_fromUtf32;
    std::array<char32_t, 128> m_high{}; // bytes 0x80..0xFF: a character, kLead or kNone
    // The pairs of each lead byte (trail byte -> character or kNone), read
    // from iconv the first time a pair of that lead byte is met.
    std::array<std::unique_ptr<std::array<char32_t, 256>>, 128> m_pairs;
    // The bytes of each character written so far (empty: the page lacks it).
    std::unordered_map<char32_t, std::string> m_written;
};

} // namespace unicode
