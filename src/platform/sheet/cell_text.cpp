#include "platform/sheet/cell_text.h"

#include "platform/sheet/xml_scan.h"

#include <cstdint>
#include <cstdio>

namespace sheet {

namespace {

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether `s` at `p` holds an escape _xHHHH_.
bool escapeAt(std::string_view s, std::size_t p)
{
    return p + 7 <= s.size() && s[p] == '_' && s[p + 1] == 'x' && isHex(s[p + 2]) && isHex(s[p + 3])
           && isHex(s[p + 4]) && isHex(s[p + 5]) && s[p + 6] == '_';
}

// The length of the valid UTF-8 sequence at `p`, 0 when the bytes there are
// no valid sequence.
std::size_t utf8Length(std::string_view s, std::size_t p)
{
    const auto b = static_cast<unsigned char>(s[p]);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0) {
        n = 2;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (p + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[p + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE
        || cp == 0xFFFF)
        return 0;
    return n;
}

void appendEscape(std::string& out, unsigned value)
{
    char buf[8];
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
        if (b < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            appendEscape(out, b);
            ++p;
            continue;
        }
        if (b >= 0x80) {
            const std::size_t n = utf8Length(text, p);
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
    if (text.find("_x") == std::string::npos)
        return text;
    const auto valueAt = [&](std::size_t p) {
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
        if (cp >= 0xD800 && cp <= 0xDBFF && escapeAt(text, p + 7)) {
            const std::uint32_t low = valueAt(p + 7);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                length = 14;
            }
        }
        if (!xml::isCharacter(cp))
            throw xml::NoCharacter("its text holds the escape " + text.substr(p, 7)
                                   + ", half of a surrogate pair without its other half");
        xml::appendUtf8(out, cp);
        p += length;
    }
    return out;
}

} // namespace sheet
