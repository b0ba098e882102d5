#include "platform/cad/dxf/tags.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <sys/mman.h>

#include <fmt/format.h>

namespace cad::dxf {

namespace {

constexpr int kTypedCodes = 1072;

ValueType typeOf(int code)
{
    if (code == 5 || code == 105)
        return ValueType::Handle;
    if (code <= 9)
        return ValueType::String;
    if (code <= 59)
        return ValueType::Double;
    if (code <= 79)
        return ValueType::Int16;
    if (code <= 89)
        return ValueType::String;
    if (code <= 99)
        return ValueType::Int32;
    if (code <= 109)
        return ValueType::String;
    if (code <= 149)
        return ValueType::Double;
    if (code >= 160 && code <= 169)
        return ValueType::Int64;
    if (code >= 170 && code <= 179)
        return ValueType::Int16;
    if (code >= 210 && code <= 239)
        return ValueType::Double;
    if (code >= 270 && code <= 289)
        return ValueType::Int16;
    if (code >= 290 && code <= 299)
        return ValueType::Bool;
    if (code >= 300 && code <= 309)
        return ValueType::String;
    if (code >= 310 && code <= 319)
        return ValueType::Binary;
    if (code >= 320 && code <= 369)
        return ValueType::Handle;
    if (code >= 370 && code <= 389)
        return ValueType::Int16;
    if (code >= 390 && code <= 399)
        return ValueType::Handle;
    if (code >= 400 && code <= 409)
        return ValueType::Int16;
    if (code >= 420 && code <= 429)
        return ValueType::Int32;
    if (code >= 440 && code <= 459)
        return ValueType::Int32;
    if (code >= 460 && code <= 469)
        return ValueType::Double;
    if (code >= 480 && code <= 481)
        return ValueType::Handle;
    if (code == 1004)
        return ValueType::Binary;
    if (code == 1005)
        return ValueType::Handle;
    if (code >= 1010 && code <= 1059)
        return ValueType::Double;
    if (code >= 1060 && code <= 1070)
        return ValueType::Int16;
    if (code == 1071)
        return ValueType::Int32;
    return ValueType::String;
}

// The types of codes 0 .. 1071, looked up once per tag while a file is read.
const std::array<ValueType, kTypedCodes> kTypes = [] {
    std::array<ValueType, kTypedCodes> t{};
    for (int c = 0; c < kTypedCodes; ++c)
        t[static_cast<std::size_t>(c)] = typeOf(c);
    return t;
}();

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view v)
{
    while (!v.empty() && isBlank(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && isBlank(v.back()))
        v.remove_suffix(1);
    return v;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool isGroupCode(std::string_view line)
{
    const std::string_view t = trimmed(line);
    int code = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), code);
    return !t.empty() && res.ec == std::errc() && res.ptr == t.data() + t.size();
}

} // namespace

ValueType codeType(int code)
{
    if (code < 0 || code >= kTypedCodes)
        return ValueType::String;
    return kTypes[static_cast<std::size_t>(code)];
}

bool isPointCode(int code)
{
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112)
           || (code >= 1010 && code <= 1013);
}

void preferLargePages(const void* buffer, std::size_t bytes)
{
    constexpr std::uintptr_t kLargePage = 2u << 20;
    const auto b = reinterpret_cast<std::uintptr_t>(buffer);
    const auto from = (b + kLargePage - 1) & ~(kLargePage - 1);
    const auto to = (b + bytes) & ~(kLargePage - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

std::string_view firstLineEnd(std::string_view text)
{
    const auto e = text.find_first_of("\r\n");
    if (e == std::string_view::npos || text[e] == '\n')
        return "\n";
    return e + 1 < text.size() && text[e + 1] == '\n' ? "\r\n" : "\r";
}

std::vector<Tag> tokenize(std::string_view text)
{
    // Files whose first line ends in CR alone are cut at CR; all others at LF
    // (a CR before it belongs to the line end).
    const char sep = firstLineEnd(text) == "\r" ? '\r' : '\n';
    // Room for every tag at once: copying them as the vector grows would
    // cost more than this count.
    std::vector<Tag> tags;
    tags.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), sep)) / 2 + 1);
    preferLargePages(tags.data(), tags.capacity() * sizeof(Tag));
    const char* p = text.data();
    const char* const end = p + text.size();
    std::int64_t line = 1;
    // One line: its text without the line end, and the line end's length.
    auto nextLine = [&](std::string_view& out, std::size_t& eol) {
        if (p >= end)
            return false;
        const void* hit = std::memchr(p, sep, static_cast<std::size_t>(end - p));
        const char* e = hit != nullptr ? static_cast<const char*>(hit) : end;
        const char* stop = e;
        const char* next = e;
        if (sep == '\n') {
            if (stop > p && stop[-1] == '\r')
                --stop;
            if (hit != nullptr)
                ++next;
        } else if (hit != nullptr) {
            ++next;
            if (next < end && *next == '\n')
                ++next;
        }
        out = std::string_view(p, static_cast<std::size_t>(stop - p));
        eol = static_cast<std::size_t>(next - stop);
        p = next;
        return true;
    };
    std::string_view codeLine;
    std::string_view valueLine;
    std::size_t eol = 0;
    while (nextLine(codeLine, eol)) {
        const std::string_view codeText = trimmed(codeLine);
        if (codeText.empty()) {
            // Blank lines at the end of a file that lacks its EOF.
            bool restBlank = true;
            for (const char* r = codeLine.data(); r < end && restBlank; ++r)
                restBlank = isBlank(*r) || *r == '\r' || *r == '\n';
            if (restBlank && !tags.empty())
                break;
            throw ParseError(line, "empty line where a group code was expected");
        }
        int code = 0;
        const auto res = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        if (res.ec != std::errc() || res.ptr != codeText.data() + codeText.size())
            throw ParseError(line, "\"" + printable(codeLine) + "\" is no group code");
        if (code < std::numeric_limits<std::int16_t>::min()
            || code > std::numeric_limits<std::int16_t>::max())
            throw ParseError(line, "group code " + std::string(codeText) + " is out of range");
        if (!nextLine(valueLine, eol))
            throw ParseError(line + 1, "the file ends after a group code without its value");
        if (valueLine.size() > Tag::kLongestValue)
            throw ParseError(line + 1, "a value line of 16 MB or more");
        Tag t{valueLine, code, static_cast<std::uint8_t>(eol)};
        if (code == 0) {
            // Type names are read without blanks around them; the blanks
            // after the name stay part of the tag's bytes.
            const std::string_view name = trimmed(valueLine);
            const auto after = static_cast<std::size_t>(valueLine.data() + valueLine.size()
                                                        - (name.data() + name.size()));
            if (after + eol <= Tag::kLongestTail) {
                t.setValue(name);
                t.setTail(static_cast<std::uint8_t>(after + eol));
            }
        }
        tags.push_back(t);
        line += 2;
        if (code == 0 && t.value() == "EOF")
            break;
    }
    return tags;
}

void checkStart(std::string_view head, bool whole)
{
    if (head.rfind("\xEF\xBB\xBF", 0) == 0)
        head.remove_prefix(3);
    if (head.rfind("AutoCAD Binary DXF", 0) == 0)
        throw ParseError(1, "this is a binary DXF file; KULDO reads ASCII DXF only. "
                            "Save the drawing as ASCII DXF and open it again");
    const bool nul = head.find('\0') != std::string_view::npos;
    if (nul && head.rfind("AC1", 0) == 0)
        throw ParseError(1, "this is a DWG file; KULDO reads ASCII DXF only. Save "
                            "the drawing as ASCII DXF and open it again");
    if (nul)
        throw ParseError(1, "binary data (NUL bytes) where DXF text belongs");
    if (head.empty() && whole)
        throw ParseError(1, "the file is empty");
    const auto e = head.find_first_of("\r\n");
    if (e == std::string_view::npos && !whole)
        throw ParseError(1, "the first line is too long to be a group code");
    if (!isGroupCode(head.substr(0, e)))
        throw ParseError(1, "\"" + printable(head.substr(0, e)) + "\" is no group code");
}

const char* valueFault(ValueType type, std::string_view value)
{
    switch (type) {
    case ValueType::String: return nullptr;
    case ValueType::Handle: return toHandle(value) ? nullptr : "which is no handle";
    case ValueType::Binary:
        if (value.size() % 2 != 0 || !std::all_of(value.begin(), value.end(), isHexDigit))
            return "which is no binary data";
        return nullptr;
    case ValueType::Double:
    case ValueType::Int16:
    case ValueType::Int32:
    case ValueType::Int64:
    case ValueType::Bool: break;
    }
    const std::string_view v = trimmed(value);
    const char* b = v.data() + (!v.empty() && v.front() == '+' ? 1 : 0);
    double d = 0.0;
    const auto res = std::from_chars(b, v.data() + v.size(), d);
    if (res.ec == std::errc::result_out_of_range && res.ptr == v.data() + v.size())
        return "which is no finite number";
    if (v.empty() || res.ec != std::errc() || res.ptr != v.data() + v.size())
        return "which is no number";
    if (!std::isfinite(d))
        return "which is no finite number";
    if (type != ValueType::Double && !toInt(v))
        return "which is no whole number";
    return nullptr;
}

std::string printable(std::string_view value, std::size_t max)
{
    std::string out;
    for (std::size_t i = 0; i < value.size() && i < max; ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c < 0x20 || c == 0x7F) {
            constexpr const char* kHex = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (value.size() > max)
        out += "...";
    return out;
}

namespace {

// A decimal of at most 15 digits without exponent ("12", "-0.25", "3."),
// read with one division: its digits as a whole number and the power of
// ten are both exact in a double, so the division rounds the value as
// reading it digit by digit does. Nothing for any other text.
std::optional<double> shortDecimal(std::string_view v)
{
    static constexpr std::array<double, 16> kTens{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // A sign, 15 digits and a point at most.
    if (v.size() > 17)
        return std::nullopt;
    std::size_t i = 0;
    const bool negative = !v.empty() && v.front() == '-';
    if (negative)
        ++i;
    std::uint64_t whole = 0;
    std::size_t digits = 0;
    std::size_t decimals = 0;
    bool point = false;
    for (; i < v.size(); ++i) {
        const char c = v[i];
        if (c >= '0' && c <= '9') {
            if (++digits > 15)
                return std::nullopt;
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    const double d = static_cast<double>(whole) / kTens[decimals];
    return negative ? -d : d;
}

} // namespace

std::optional<double> toDouble(std::string_view value)
{
    value = trimmed(value);
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    if (const auto d = shortDecimal(value))
        return d;
    double d = 0.0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), d);
    if (res.ec != std::errc() || res.ptr != value.data() + value.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<std::int64_t> toInt(std::string_view value)
{
    value = trimmed(value);
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    std::int64_t i = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), i);
    if (res.ec == std::errc() && res.ptr == value.data() + value.size())
        return i;
    // Some writers put a real where an integer belongs ("1.0"): its whole part.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (const auto d = toDouble(value)) {
        const double w = std::trunc(*d);
        if (w < kLimit && w >= -kLimit)
            return static_cast<std::int64_t>(w);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> toHandle(std::string_view value)
{
    value = trimmed(value);
    std::uint64_t h = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), h, 16);
    if (value.empty() || res.ec != std::errc() || res.ptr != value.data() + value.size())
        return std::nullopt;
    return h;
}

namespace {

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Four decimal digits of `v` (below 10,000), the first in the lowest byte.
std::uint32_t fourDigits(std::uint32_t v)
{
    std::uint16_t high = 0;
    std::uint16_t low = 0;
    std::memcpy(&high, kPairs + 2 * (v / 100), 2);
    std::memcpy(&low, kPairs + 2 * (v % 100), 2);
    return high | static_cast<std::uint32_t>(low) << 16;
}

// Eight decimal digits of `v` (below 10^8), the first in the lowest byte.
std::uint64_t eightDigits(std::uint32_t v)
{
    return fourDigits(v / 10000) | static_cast<std::uint64_t>(fourDigits(v % 10000)) << 32;
}

// How many decimal digits `v` (at least 1) has.
int decimalDigits(std::uint64_t v)
{
    static constexpr std::array<std::uint64_t, 20> kPowers = [] {
        std::array<std::uint64_t, 20> p{};
        p[0] = 1;
        for (std::size_t k = 1; k < p.size(); ++k)
            p[k] = p[k - 1] * 10;
        return p;
    }();
    const int below = ((64 - std::countl_zero(v | 1)) * 1233) >> 12;
    return below + (v >= kPowers[static_cast<std::size_t>(below)] ? 1 : 0);
}

// The `n` digits of `v` (below 10^17) at `out`, which has room for 17
// bytes past them: the digits are made in registers, the last sixteen
// side by side, and stored at once.
void putDigits(std::uint64_t v, int n, char* out)
{
    const auto last16 = v % 10000000000000000u;
    unsigned __int128 digits = eightDigits(static_cast<std::uint32_t>(last16 / 100000000))
                               | static_cast<unsigned __int128>(
                                     eightDigits(static_cast<std::uint32_t>(last16 % 100000000)))
                                     << 64;
    if (n == 17) {
        *out++ = static_cast<char>('0' + v / 10000000000000000u);
    } else {
        // The leading zeros are the lowest bytes.
        digits >>= 8 * (16 - n);
    }
    std::memcpy(out, &digits, 16);
}

// A finite value that is not a whole number in its shortest exact form,
// laid out as std::to_chars lays it out: fixed or scientific, whichever is
// shorter (fixed on a tie), the exponent of at least two digits. Its digits
// come from the Dragonbox search, which takes less than half the time of
// the one std::to_chars makes: commands write millions of coordinates.
std::size_t writeFraction(double v, char* out)
{
    const auto shortest = fmt::detail::dragonbox::to_decimal(v);
    const int n = decimalDigits(shortest.significand);
    // The value is digits x 10^exponent, the exponent below 0: a whole
    // number's shortest form is never taken for one that is not.
    const int exponent = shortest.exponent;
    const int whole = n + exponent; // digits before the point
    const int sci = whole - 1;
    const int fixedLength = whole > 0 ? n + 1 : 2 - exponent;
    const int sciLength = n + (n > 1 ? 1 : 0) + 2 + (std::abs(sci) >= 100 ? 3 : 2);
    char* p = out;
    if (std::signbit(v))
        *p++ = '-';
    if (fixedLength <= sciLength && whole > 0) {
        // The digits one place on, the whole ones moved back before the point.
        putDigits(shortest.significand, n, p + 1);
        for (int k = 0; k < whole; ++k)
            p[k] = p[k + 1];
        p[whole] = '.';
        p += n + 1;
    } else if (fixedLength <= sciLength) {
        *p++ = '0';
        *p++ = '.';
        for (int k = whole; k < 0; ++k)
            *p++ = '0';
        putDigits(shortest.significand, n, p);
        p += n;
    } else {
        putDigits(shortest.significand, n, p + 1);
        p[0] = p[1];
        p[1] = '.';
        p += n > 1 ? n + 1 : 1;
        *p++ = 'e';
        *p++ = sci < 0 ? '-' : '+';
        const int magnitude = std::abs(sci);
        if (magnitude >= 100) {
            *p++ = static_cast<char>('0' + magnitude / 100);
        }
        std::memcpy(p, kPairs + 2 * (magnitude % 100), 2);
        p += 2;
    }
    return static_cast<std::size_t>(p - out);
}

} // namespace

std::size_t writeDouble(double v, char* out)
{
    char* const last = out + kDoubleChars - 2;
    char* end = out;
    if (v == 0.0) {
        *end++ = '0';
    } else if (std::isfinite(v) && std::trunc(v) != v) {
        return writeFraction(v, out);
    } else if (std::fabs(v) < 1e15 && std::trunc(v) == v
               && static_cast<std::int64_t>(v) % 100000 != 0) {
        // A whole number below 10^15 with at most four zeros at its end is
        // written in full, its shortest form: as an integer, without the
        // search for the shortest digits of a real.
        end = std::to_chars(out, last, static_cast<std::int64_t>(v)).ptr;
    } else {
        end = std::to_chars(out, last, v).ptr;
        if (std::any_of(out, end,
                        [](char c) { return c == '.' || c == 'e' || c == 'E' || c == 'n'; }))
            return static_cast<std::size_t>(end - out);
    }
    *end++ = '.';
    *end++ = '0';
    return static_cast<std::size_t>(end - out);
}

std::string formatDouble(double v)
{
    char text[kDoubleChars];
    return std::string(text, writeDouble(v, text));
}

std::string formatInt(std::int64_t v) { return std::to_string(v); }

std::string formatHandle(std::uint64_t h)
{
    char buf[16];
    return std::string(buf, writeHandle(h, buf));
}

std::size_t writeHandle(std::uint64_t h, char* out)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::size_t n = 1;
    while (n < 16 && (h >> (4 * n)) != 0)
        ++n;
    for (std::size_t k = n; k-- > 0; h >>= 4)
        out[k] = kDigits[h & 0x0F];
    return n;
}

void Tag::refuse(std::string_view v)
{
    if (v.size() > kLongestValue)
        throw std::length_error("a value of " + std::to_string(v.size())
                                + " bytes, more than a DXF value line holds here");
    throw std::bad_alloc();
}

std::string_view TextPool::store(std::string_view text)
{
    Recent* recent = nullptr;
    std::uint64_t bits = 0;
    if (!text.empty() && text.size() <= kShort) {
        if (!m_recent)
            m_recent = std::make_unique<Recent[]>(kRecent);
        std::memcpy(&bits, text.data(), text.size());
        recent = &m_recent[((bits ^ (text.size() << 59)) * 0x9E3779B97F4A7C15ull) >> 52];
        if (recent->size == text.size() && recent->bits == bits)
            return std::string_view(recent->text, recent->size);
    }
    char* const at = take(text.size());
    text.copy(at, text.size());
    const std::string_view stored(at, text.size());
    if (recent != nullptr)
        *recent = Recent{stored.data(), bits, stored.size()};
    return stored;
}

std::string_view TextPool::own(std::string_view text)
{
    char* const at = take(std::max(text.size(), kShort));
    text.copy(at, text.size());
    return std::string_view(at, text.size());
}

void TextPool::giveBack(std::string_view text)
{
    const std::size_t size = std::max(text.size(), kShort);
    if (size > kReused)
        return;
    if (!m_free)
        m_free = std::make_unique<char*[]>(kReused + 1);
    char* at = const_cast<char*>(text.data());
    std::memcpy(at, &m_free[size], sizeof(char*));
    m_free[size] = at;
}

char* TextPool::take(std::size_t size)
{
    if (m_free && size <= kReused && m_free[size] != nullptr) {
        char* const at = m_free[size];
        std::memcpy(&m_free[size], at, sizeof(char*));
        return at;
    }
    return room(size);
}

char* TextPool::room(std::size_t size)
{
    constexpr std::size_t kBlock = 64 * 1024;
    if (size > m_left) {
        // A long text gets a block of its own; the current block stays open.
        if (size > kBlock / 4) {
            m_blocks.push_back(std::make_unique_for_overwrite<char[]>(size + 1));
            return m_blocks.back().get();
        }
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
        m_next = m_blocks.back().get();
        m_left = kBlock;
    }
    char* at = m_next;
    m_next += size;
    m_left -= size;
    return at;
}

} // namespace cad::dxf
