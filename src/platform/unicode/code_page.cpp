/*
 * Builds one code page's tables from two iconv converters, one into UTF-32LE and one back out.
 * open makes both converters, and the constructor then runs each byte 0x80..0xFF through
 * convertOne to mark it as a character, a lead byte (kLead) or no character (kNone). read and
 * single answer from that table, and read fills a lead byte's trail table the first time through
 * pairsOf. append converts a character out, checks the bytes by reading them back, and caches the
 * answer in m_written, so iconv sees each written character once.
 */
#include "platform/unicode/code_page.h"

#include <cerrno>

namespace unicode {

namespace {

// iconv_open's failure value, (iconv_t)-1.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Runs `cd` over `in` and flushes what it holds back; the UTF-32 or page
// bytes it gave, and whether it stopped at bytes that only begin a
// character (EINVAL) or at bytes it cannot convert (EILSEQ).
struct Converted {
    std::string bytes;
    bool incomplete = false;
    bool failed = false;
};

// Resets the converter's shift state before converting, so a previous call's state cannot leak in,
// and flushes afterwards, so a stateful page writes the bytes it still holds; output over 64 bytes
// stops with E2BIG and counts as failed.
Converted convert(iconv_t cd, std::string_view in)
{
    Converted c;
    // A copy, because iconv takes a non-const input pointer.
    std::string src(in);
    std::array<char, 64> out{};
    char* ip = src.data();
    std::size_t il = src.size();
    char* op = out.data();
    std::size_t ol = out.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) {
        // EINVAL means the input ended inside a multibyte sequence, which is how a lone lead byte
        // shows.
        c.incomplete = errno == EINVAL;
        c.failed = true;
    } else if (iconv(cd, nullptr, nullptr, &op, &ol) == static_cast<std::size_t>(-1)) {
        c.failed = true;
    }
    // Keeps whatever was written up to op, even after a failure.
    c.bytes.assign(out.data(), op);
    return c;
}

} // namespace

std::unique_ptr<CodePage> CodePage::open(const std::string& iconvName)
{
    const iconv_t to = iconv_open("UTF-32LE", iconvName.c_str());
    if (to == kNoConverter)
        return nullptr;
    const iconv_t from = iconv_open(iconvName.c_str(), "UTF-32LE");
    // Closes the first converter so that a failed second open leaks nothing.
    if (from == kNoConverter) {
        iconv_close(to);
        return nullptr;
    }
    return std::unique_ptr<CodePage>(new CodePage(to, from));
}

CodePage::CodePage(iconv_t toUtf32, iconv_t fromUtf32) : m_toUtf32(toUtf32), m_fromUtf32(fromUtf32)
{
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
        bool incomplete = false;
        const auto cp = convertOne(std::string(1, static_cast<char>(b)), &incomplete);
        // For example, a byte that iconv only half reads as a character in a double-byte page gets
        // kLead, and a byte rejected outright gets kNone.
        m_high[b - 0x80] = cp ? *cp : incomplete ? kLead : kNone;
    }
}

CodePage::~CodePage()
{
    iconv_close(m_toUtf32);
    iconv_close(m_fromUtf32);
}

std::optional<char32_t> CodePage::convertOne(std::string_view bytes, bool* incomplete)
{
    const Converted c = convert(m_toUtf32, bytes);
    if (incomplete != nullptr)
        *incomplete = c.incomplete;
    // One character is exactly four UTF-32 bytes; a letter joined with a mark gives eight and is
    // refused.
    if (c.failed || c.bytes.size() != 4)
        return std::nullopt;
    char32_t cp = 0;
    // Assembles little-endian bytes, so 41 00 00 00 becomes U+0041.
    for (int k = 3; k >= 0; --k)
        cp = (cp << 8) | static_cast<unsigned char>(c.bytes[static_cast<std::size_t>(k)]);
    return cp;
}

const std::array<char32_t, 256>& CodePage::pairsOf(unsigned char lead)
{
    // Only reached with lead of 0x80 or above, because read returns earlier for ASCII.
    auto& pairs = m_pairs[lead - 0x80];
    if (pairs == nullptr) {
        pairs = std::make_unique<std::array<char32_t, 256>>();
        std::string bytes(2, static_cast<char>(lead));
        for (unsigned t = 0; t <= 0xFF; ++t) {
            bytes[1] = static_cast<char>(t);
            (*pairs)[t] = convertOne(bytes).value_or(kNone);
        }
    }
    return *pairs;
}

CodePage::Char CodePage::read(std::string_view s, std::size_t at)
{
    const auto b = static_cast<unsigned char>(s[at]);
    if (b < 0x80)
        return Char{b, 1, true};
    const char32_t high = m_high[b - 0x80];
    if (high == kNone)
        return Char{};
    if (high != kLead)
        return Char{high, 1, true};
    // A lead byte at the end of `s` is undefined with length 1, so the caller moves on by one
    // byte.
    if (at + 1 >= s.size())
        return Char{};
    const char32_t pair = pairsOf(b)[static_cast<unsigned char>(s[at + 1])];
    if (pair == kNone)
        return Char{};
    return Char{pair, 2, true};
}

std::optional<char32_t> CodePage::single(unsigned char b) const
{
    if (b < 0x80)
        return b;
    const char32_t high = m_high[b - 0x80];
    if (high == kNone || high == kLead)
        return std::nullopt;
    return high;
}

bool CodePage::append(std::string& out, char32_t cp)
{
    // ASCII goes out unchanged, matching read's ASCII path.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return true;
    }
    auto it = m_written.find(cp);
    if (it == m_written.end()) {
        std::string utf32(4, '\0');
        // Writes `cp` as UTF-32LE, for example U+00E9 as E9 00 00 00.
        for (std::size_t k = 0; k < 4; ++k)
            utf32[k] = static_cast<char>((cp >> (8 * k)) & 0xFF);
        Converted c = convert(m_fromUtf32, utf32);
        // Only bytes that read back as the character itself: iconv writes
        // some characters as a look-alike or as a letter and a mark.
        const Char back = c.failed || c.bytes.empty() ? Char{} : read(c.bytes, 0);
        // The length check also refuses output that holds more than the one character read took.
        if (!back.defined || back.cp != cp || back.length != c.bytes.size())
            c.bytes.clear();
        // Refusals are cached as empty strings, so an unwritable character is not retried and
        // append returns false.
        it = m_written.emplace(cp, std::move(c.bytes)).first;
    }
    out += it->second;
    return !it->second.empty();
}

} // namespace unicode
