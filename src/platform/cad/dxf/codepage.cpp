#include "platform/cad/dxf/codepage.h"

#include "platform/unicode/code_page.h"
#include "platform/unicode/utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iconv.h>
#include <optional>

namespace cad::dxf {

namespace {

using unicode::appendUtf8;
using unicode::isHighSurrogate;
using unicode::isLowSurrogate;

constexpr char32_t kReplacement = 0xFFFD;

// The DXF name of each code page and the name iconv knows it by, in the
// order of the DXF list (the reserved ANSI_1200, UTF-16, has no place in a
// file of single lines of bytes).
struct PageName {
    std::string_view dxf;
    const char* iconv;
};
constexpr PageName kPages[] = {
    {"ASCII", "ASCII"},          {"ISO8859-1", "ISO-8859-1"}, {"ISO8859-2", "ISO-8859-2"},
    {"ISO8859-3", "ISO-8859-3"}, {"ISO8859-4", "ISO-8859-4"}, {"ISO8859-5", "ISO-8859-5"},
    {"ISO8859-6", "ISO-8859-6"}, {"ISO8859-7", "ISO-8859-7"}, {"ISO8859-8", "ISO-8859-8"},
    {"ISO8859-9", "ISO-8859-9"}, {"ISO8859-10", "ISO-8859-10"}, {"DOS437", "CP437"},
    {"DOS850", "CP850"},         {"DOS852", "CP852"},         {"DOS855", "CP855"},
    {"DOS857", "CP857"},         {"DOS860", "CP860"},         {"DOS861", "CP861"},
    {"DOS863", "CP863"},         {"DOS864", "CP864"},         {"DOS865", "CP865"},
    {"DOS869", "CP869"},         {"DOS932", "CP932"},         {"MACINTOSH", "MACINTOSH"},
    {"BIG5", "BIG5"},            {"KSC5601", "EUC-KR"},       {"JOHAB", "JOHAB"},
    {"DOS866", "CP866"},         {"ANSI_1250", "CP1250"},     {"ANSI_1251", "CP1251"},
    {"ANSI_1252", "CP1252"},     {"GB2312", "GB2312"},        {"ANSI_1253", "CP1253"},
    {"ANSI_1254", "CP1254"},     {"ANSI_1255", "CP1255"},     {"ANSI_1256", "CP1256"},
    {"ANSI_1257", "CP1257"},     {"ANSI_874", "CP874"},       {"ANSI_932", "CP932"},
    {"ANSI_936", "GBK"},         {"ANSI_949", "CP949"},       {"ANSI_950", "CP950"},
    {"ANSI_1361", "JOHAB"},      {"ANSI_1258", "CP1258"},
};
constexpr std::string_view kDefaultPage = "ANSI_1252";

// The code page named in a drawing (any case, blanks around it; an empty
// name names none, as a missing one); none when the host does not know the
// name.
const PageName* pageNamed(std::string_view codePage)
{
    while (!codePage.empty() && codePage.front() == ' ')
        codePage.remove_prefix(1);
    while (!codePage.empty() && codePage.back() == ' ')
        codePage.remove_suffix(1);
    std::string up;
    for (char c : codePage)
        up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (up.empty())
        up = kDefaultPage;
    for (const PageName& p : kPages)
        if (p.dxf == up)
            return &p;
    return nullptr;
}

bool iconvKnows(const char* name)
{
    const iconv_t cd = iconv_open("UTF-8", name);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv_close(cd);
    return true;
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

std::vector<std::string_view> codePageNames()
{
    std::vector<std::string_view> names;
    for (const PageName& p : kPages)
        names.push_back(p.dxf);
    return names;
}

bool isPlainText(std::string_view raw)
{
    for (char c : raw) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || u == '^' || u == '\\')
            return false;
    }
    return true;
}

TextCodec::TextCodec(bool utf8, std::string_view codePage) : m_utf8(utf8)
{
    const PageName* page = pageNamed(codePage);
    if (page == nullptr || !iconvKnows(page->iconv)) {
        m_known = false;
        page = pageNamed(kDefaultPage);
    }
    m_codePage = page->dxf;
    m_iconvName = page->iconv;
}

TextCodec::~TextCodec() = default;

unicode::CodePage& TextCodec::page()
{
    if (m_page == nullptr)
        m_page = unicode::CodePage::open(m_iconvName);
    return *m_page;
}

std::string TextCodec::readBytes(std::string_view raw, std::vector<ByteFault>* faults)
{
    std::string out;
    out.reserve(raw.size() + 8);
    for (std::size_t i = 0; i < raw.size();) {
        const auto b = static_cast<unsigned char>(raw[i]);
        if (b < 0x80) {
            out += raw[i++];
            continue;
        }
        char32_t readAs = kReplacement;
        if (m_utf8) {
            if (const std::size_t n = unicode::utf8Length(raw, i); n != 0) {
                out.append(raw.substr(i, n));
                i += n;
                continue;
            }
            // Written by a program that kept the drawing's code page: the
            // byte alone, so that it never swallows the characters after it.
            readAs = page().single(b).value_or(kReplacement);
        } else if (const auto c = page().read(raw, i); c.defined) {
            appendUtf8(out, c.cp);
            i += c.length;
            continue;
        }
        appendUtf8(out, readAs);
        if (faults != nullptr)
            faults->push_back(ByteFault{b, readAs});
        ++i;
    }
    return out;
}

std::string TextCodec::decode(std::string_view raw)
{
    if (isPlainText(raw))
        return std::string(raw);
    return unescape(readBytes(raw, nullptr));
}

std::vector<ByteFault> TextCodec::faults(std::string_view raw)
{
    std::vector<ByteFault> found;
    if (std::any_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        readBytes(raw, &found);
    return found;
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
        const std::size_t n = unicode::utf8Length(utf8, i);
        const char32_t cp = n == 0 ? kReplacement : unicode::utf8Char(utf8, i, n);
        i += n == 0 ? 1 : n;
        if (m_utf8) {
            appendUtf8(out, cp);
            continue;
        }
        if (page().append(out, cp))
            continue;
        // The escape holds four digits: a character beyond U+FFFF is written
        // as its two UTF-16 surrogates, as readers of these files take it.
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
