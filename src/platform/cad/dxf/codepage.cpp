#include "platform/cad/dxf/codepage.h"

#include "platform/unicode/utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

namespace cad::dxf {

namespace {

std::string iconvNameOf(std::string_view codePage)
{
    std::string up;
    for (char c : codePage)
        up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto digitsAfter = [&](std::string_view prefix) -> std::string {
        if (up.rfind(prefix, 0) != 0)
            return {};
        std::string d = up.substr(prefix.size());
        for (char c : d)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return {};
        return d;
    };
    if (const auto d = digitsAfter("ANSI_"); !d.empty()) {
        if (d == "936")
            return "GBK";
        if (d == "950")
            return "BIG5";
        return "CP" + d;
    }
    if (const auto d = digitsAfter("DOS"); !d.empty())
        return "CP" + d;
    if (up.rfind("ISO8859-", 0) == 0)
        return "ISO-8859-" + up.substr(8);
    if (up == "BIG5" || up == "GB2312" || up == "JOHAB")
        return up;
    return "CP1252";
}

using unicode::appendUtf8;
using unicode::isHighSurrogate;
using unicode::isLowSurrogate;

// Length of the UTF-8 sequence starting with byte b (1 for stray bytes).
std::size_t utf8Length(unsigned char b)
{
    if (b < 0xC0)
        return 1;
    if (b < 0xE0)
        return 2;
    if (b < 0xF0)
        return 3;
    return 4;
}

char32_t utf8Decode(std::string_view s)
{
    const auto b = static_cast<unsigned char>(s[0]);
    if (s.size() == 1)
        return b;
    char32_t cp = b & (0xFF >> (s.size() + 1));
    for (std::size_t i = 1; i < s.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

std::string convert(iconv_t cd, std::string_view in)
{
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string out(in.size() * 4 + 8, '\0');
    std::vector<char> src(in.begin(), in.end());
    char* ip = src.data();
    std::size_t il = src.size();
    char* op = out.data();
    std::size_t ol = out.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1))
        return {};
    out.resize(out.size() - ol);
    return out;
}

// The code unit of a \U+XXXX escape at `at` (four hexadecimal digits);
// none when no escape stands there.
std::optional<char32_t> escapeAt(std::string_view s, std::size_t at)
{
    if (at + 7 > s.size() || s[at] != '\\' || (s[at + 1] != 'U' && s[at + 1] != 'u')
        || s[at + 2] != '+')
        return std::nullopt;
    unsigned v = 0;
    const auto r = std::from_chars(s.data() + at + 3, s.data() + at + 7, v, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + at + 7)
        return std::nullopt;
    return static_cast<char32_t>(v);
}

// Decodes \U+XXXX escapes and caret forms in a UTF-8 text. A character
// beyond U+FFFF comes as two escapes, its UTF-16 surrogates; a surrogate
// without its partner is no character and stays as its escape text.
std::string unescape(std::string_view s)
{
    constexpr std::size_t kEscape = 7;
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (const auto u = escapeAt(s, i)) {
            if (isHighSurrogate(*u)) {
                const auto low = escapeAt(s, i + kEscape);
                if (low && isLowSurrogate(*low)) {
                    appendUtf8(out, unicode::fromSurrogates(*u, *low));
                    i += 2 * kEscape - 1;
                    continue;
                }
            } else if (!isLowSurrogate(*u)) {
                appendUtf8(out, *u);
                i += kEscape - 1;
                continue;
            }
        }
        if (c == '^' && i + 1 < s.size()) {
            const char n = s[i + 1];
            if (n == ' ') {
                out += '^';
                ++i;
                continue;
            }
            if (n >= '@' && n <= '_') {
                out += static_cast<char>(n - 64);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The escape of one UTF-16 code unit: "\U+" and four upper-case digits.
std::string escapeOf(char32_t unit)
{
    std::array<char, 8> hex{};
    const auto r =
        std::to_chars(hex.data(), hex.data() + hex.size(), static_cast<unsigned>(unit), 16);
    std::string h(hex.data(), r.ptr);
    for (char& c : h)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (h.size() < 4)
        h.insert(0, "0");
    return "\\U+" + h;
}

} // namespace

bool isPlainText(std::string_view raw)
{
    for (char c : raw) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || u == '^' || u == '\\')
            return false;
    }
    return true;
}

TextCodec::TextCodec(bool utf8, std::string_view codePage)
    : m_utf8(utf8), m_iconvName(iconvNameOf(codePage))
{
}

TextCodec::~TextCodec()
{
    if (m_toUtf8 != reinterpret_cast<iconv_t>(-1))
        iconv_close(m_toUtf8);
    if (m_fromUtf8 != reinterpret_cast<iconv_t>(-1))
        iconv_close(m_fromUtf8);
}

std::string TextCodec::decode(std::string_view raw)
{
    if (isPlainText(raw))
        return std::string(raw);
    if (m_utf8)
        return unescape(raw);
    std::string utf;
    bool ascii = true;
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80)
            ascii = false;
    if (ascii) {
        utf = std::string(raw);
    } else {
        if (m_toUtf8 == reinterpret_cast<iconv_t>(-1))
            m_toUtf8 = iconv_open("UTF-8", m_iconvName.c_str());
        utf = convert(m_toUtf8, raw);
        if (utf.empty()) {
            // Bytes the code page does not define: taken as Latin-1.
            for (char c : raw)
                appendUtf8(utf, static_cast<unsigned char>(c));
        }
    }
    return unescape(utf);
}

bool encodesUnchanged(std::string_view utf8)
{
    return std::all_of(utf8.begin(), utf8.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && u != '^';
    });
}

std::string TextCodec::encode(std::string_view utf8)
{
    if (encodesUnchanged(utf8))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + 8);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20) {
            out += '^';
            out += static_cast<char>(b + 64);
            ++i;
            continue;
        }
        if (b == '^') {
            out += "^ ";
            ++i;
            continue;
        }
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        std::size_t n = utf8Length(b);
        if (i + n > utf8.size())
            n = utf8.size() - i;
        const std::string_view seq = utf8.substr(i, n);
        i += n;
        if (m_utf8) {
            out += seq;
            continue;
        }
        if (m_fromUtf8 == reinterpret_cast<iconv_t>(-1))
            m_fromUtf8 = iconv_open(m_iconvName.c_str(), "UTF-8");
        const std::string bytes = convert(m_fromUtf8, seq);
        if (!bytes.empty()) {
            out += bytes;
            continue;
        }
        // The escape holds four digits: a character beyond U+FFFF is written
        // as its two UTF-16 surrogates, as readers of these files take it.
        const char32_t cp = utf8Decode(seq);
        if (cp > 0xFFFF) {
            out += escapeOf(0xD800 + ((cp - 0x10000) >> 10));
            out += escapeOf(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += escapeOf(cp);
        }
    }
    return out;
}

} // namespace cad::dxf
