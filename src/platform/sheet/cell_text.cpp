/*
 * Encodes cell text for XML element content and decodes it back. Encoding walks the bytes: control
 * characters and U+FFFE and U+FFFF become _xHHHH_ escapes, well-formed UTF-8 sequences pass
 * through while any other byte becomes U+FFFD, markup characters become entities, and an
 * underscore that begins text shaped like an escape is itself escaped. Decoding replaces only the
 * escapes, joining an escaped surrogate pair into one character.
 */
#include "platform/sheet/cell_text.h"

#include "platform/sheet/xml_scan.h"
#include "platform/unicode/utf8.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace sheet {

namespace {

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether `s` at `p` holds an escape _xHHHH_.
bool escapeAt(std::string_view s, std::size_t p)
{
    // Needs seven bytes: an underscore, a lower-case x, four hex digits and an underscore.
    return p + 7 <= s.size() && s[p] == '_' && s[p + 1] == 'x' && isHex(s[p + 2]) && isHex(s[p + 3])
           && isHex(s[p + 4]) && isHex(s[p + 5]) && s[p + 6] == '_';
}

// U+FFFE or U+FFFF at `p`: characters that XML cannot carry, written as
// their escapes.
std::optional<unsigned> xmlNoncharacterAt(std::string_view s, std::size_t p)
{
    const std::string_view at = s.substr(p, 3);
    if (at == "\xEF\xBF\xBE")
        return 0xFFFE;
    if (at == "\xEF\xBF\xBF")
        return 0xFFFF;
    return std::nullopt;
}

void appendEscape(std::string& out, unsigned value)
{
    char buf[8];
    // Four upper-case hex digits fill seven bytes plus the terminator, so buf holds any value up
    // to 0xFFFF.
    std::snprintf(buf, sizeof buf, "_x%04X_", value);
    out += buf;
}

} // namespace

std::string encodeCellText(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t p = 0; p < text.size();) {
        const char c = text[p];
        const auto b = static_cast<unsigned char>(c);
        // Tab, line feed and carriage return stay as they are; byte 0x01 becomes _x0001_.
        if (b < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            appendEscape(out, b);
            ++p;
            continue;
        }
        if (b >= 0x80) {
            if (const auto value = xmlNoncharacterAt(text, p)) {
                appendEscape(out, *value);
                p += 3;
                continue;
            }
            const std::size_t n = unicode::utf8Length(text, p);
            // A length of 0 marks bytes that are not UTF-8; only the first byte is replaced, and
            // the bytes after it are examined anew.
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                ++p;
            } else {
                out.append(text.substr(p, n));
                p += n;
            }
            continue;
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '_':
            // Escaping only the underscore turns the text _x0041_ into _x005F_x0041_, which
            // decodes back to _x0041_ rather than to A.
            if (escapeAt(text, p))
                appendEscape(out, '_');
            else
                out += c;
            break;
        default: out += c;
        }
        ++p;
    }
    return out;
}

std::string decodeCellText(std::string text)
{
    // Text without "_x" can hold no escape and is returned as passed.
    if (text.find("_x") == std::string::npos)
        return text;
    const auto valueAt = [&](std::size_t p) {
        // Only called where escapeAt holds, so the four digits are hex and stoul always parses
        // them.
        return static_cast<std::uint32_t>(std::stoul(text.substr(p + 2, 4), nullptr, 16));
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t p = 0; p < text.size();) {
        if (!escapeAt(text, p)) {
            out += text[p++];
            continue;
        }
        std::uint32_t cp = valueAt(p);
        std::size_t length = 7;
        // A character beyond U+FFFF may be written as the two halves of its
        // UTF-16 surrogate pair, one escape each.
        if (unicode::isHighSurrogate(cp) && escapeAt(text, p + 7)) {
            const std::uint32_t low = valueAt(p + 7);
            // A high half followed by an escape that is no low half keeps length 7, and that half
            // alone is tested next.
            if (unicode::isLowSurrogate(low)) {
                cp = unicode::fromSurrogates(cp, low);
                length = 14;
            }
        }
        // By its message, a value refused here is a surrogate half left unpaired, such as _xD800_
        // with no low half after it.
        if (!unicode::isCharacter(cp))
            throw xml::NoCharacter("its text holds the escape " + text.substr(p, 7)
                                   + ", half of a surrogate pair without its other half");
        unicode::appendUtf8(out, cp);
        p += length;
    }
    return out;
}

} // namespace sheet
