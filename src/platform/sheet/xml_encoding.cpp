#include "platform/sheet/xml_encoding.h"

#include "platform/unicode/utf8.h"

#include <QStringConverter>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace sheet::xml {

namespace {

constexpr const char* kSaveAgain = "; save the workbook again as an .xlsx workbook";

enum class Form { EightBit, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Ebcdic };

struct Detected {
    Form form = Form::EightBit;
    std::size_t mark = 0; // bytes of the byte-order mark, passed over
};

// The form of a part from its first bytes: a byte-order mark, or the
// declaration's '<' in two or four bytes (EBCDIC: "<?xm"). A UTF-32 mark
// is looked for before the UTF-16 one it begins with.
Detected detect(std::string_view bytes)
{
    struct Start {
        std::array<int, 4> bytes; // -1: no byte
        Detected is;
    };
    static constexpr Start kStarts[] = {
        {{0xFF, 0xFE, 0x00, 0x00}, {Form::Utf32LE, 4}},
        {{0x00, 0x00, 0xFE, 0xFF}, {Form::Utf32BE, 4}},
        {{0xFF, 0xFE, -1, -1}, {Form::Utf16LE, 2}},
        {{0xFE, 0xFF, -1, -1}, {Form::Utf16BE, 2}},
        {{'<', 0x00, 0x00, 0x00}, {Form::Utf32LE, 0}},
        {{0x00, 0x00, 0x00, '<'}, {Form::Utf32BE, 0}},
        {{'<', 0x00, -1, -1}, {Form::Utf16LE, 0}},
        {{0x00, '<', -1, -1}, {Form::Utf16BE, 0}},
        {{0x4C, 0x6F, 0xA7, 0x94}, {Form::Ebcdic, 0}},
    };
    for (const Start& s : kStarts) {
        const auto n = static_cast<std::size_t>(
            std::count_if(s.bytes.begin(), s.bytes.end(), [](int b) { return b >= 0; }));
        if (bytes.size() < n)
            continue;
        bool match = true;
        for (std::size_t k = 0; k < n; ++k)
            match = match && static_cast<unsigned char>(bytes[k]) == s.bytes[k];
        if (match)
            return s.is;
    }
    return {};
}

std::string hex(std::uint32_t value, int digits)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%0*X", digits, value);
    return buf;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The part's XML declaration, read to its "?>".
struct Declaration {
    std::size_t end = 0; // offset after its "?>"; 0 without a declaration
    std::size_t encodingAt = 0;
    std::size_t encodingSize = 0;
    bool hasEncoding = false;
    std::string fault; // why it is no declaration; empty when it is one
};

// `text` from `at`, a few characters of it, for a message.
std::string excerpt(std::string_view text, std::size_t at)
{
    std::string out;
    for (const char c : text.substr(at, 16))
        out += c >= ' ' && c <= '~' ? c : '?';
    return out;
}

// Whether `c` may stand in the value of a pseudo-attribute of the
// declaration (a version, an encoding name, yes or no).
bool inValue(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}

Declaration readDeclaration(std::string_view text)
{
    Declaration d;
    std::size_t p = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    if (text.substr(p, 5) != "<?xml")
        return d;
    p += 5;
    // "<?xml-stylesheet ...?>" and the like are processing instructions.
    if (p < text.size() && !isSpace(text[p]) && text.substr(p, 2) != "?>")
        return d;
    const auto unended = [&](const std::string& why) {
        d.fault = "has an XML declaration that does not end (" + why + ")";
        return d;
    };
    const auto malformed = [&](const std::string& why) {
        d.fault = "has a malformed XML declaration (" + why + ")";
        return d;
    };
    // Markup or the end of the part where the declaration goes on.
    const auto cut = [&] { return p >= text.size() || text[p] == '<'; };
    const auto blanks = [&] {
        while (p < text.size() && isSpace(text[p]))
            ++p;
    };
    for (;;) {
        const std::size_t before = p;
        blanks();
        if (cut())
            return unended("no \"?>\"");
        if (text.substr(p, 2) == "?>") {
            d.end = p + 2;
            return d;
        }
        const std::size_t name = p;
        while (p < text.size() && std::isalpha(static_cast<unsigned char>(text[p])))
            ++p;
        if (p == name || name == before)
            return malformed("\"" + excerpt(text, name)
                             + "\" where a pseudo-attribute or \"?>\" belongs");
        const std::string key(text.substr(name, p - name));
        blanks();
        if (cut())
            return unended("no \"?>\"");
        if (text[p] != '=')
            return malformed(key + " without a value");
        ++p;
        blanks();
        if (cut())
            return unended("no \"?>\"");
        if (text[p] != '"' && text[p] != '\'')
            return malformed("the value of " + key + " without quotes");
        std::size_t close = p + 1;
        while (close < text.size() && inValue(text[close]))
            ++close;
        if (close >= text.size() || text[close] != text[p])
            return unended("the value of " + key + " has no closing quote");
        if (key == "encoding") {
            d.hasEncoding = true;
            d.encodingAt = p + 1;
            d.encodingSize = close - p - 1;
        }
        p = close + 1;
    }
}

// The declaration of `text` naming UTF-8 instead of the encoding it was
// read from.
void nameUtf8(std::string& text, const Declaration& d)
{
    if (d.hasEncoding)
        text.replace(d.encodingAt, d.encodingSize, "UTF-8");
}

std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// UTF-16 or UTF-32 units from `bytes` (after the mark) as UTF-8. Whole:
// units that are no character recorded in `bad`. A head: cut after its last
// whole character, a surrogate at its end left for the rest of the part.
PartText decodeWide(std::string_view bytes, Detected d, bool head)
{
    const bool utf16 = d.form == Form::Utf16LE || d.form == Form::Utf16BE;
    const bool big = d.form == Form::Utf16BE || d.form == Form::Utf32BE;
    const std::size_t unit = utf16 ? 2 : 4;
    std::size_t end = bytes.size();
    if ((end - d.mark) % unit != 0) {
        if (!head)
            return {{},
                    std::string("is written in ") + (utf16 ? "UTF-16" : "UTF-32")
                        + " but ends within a character (" + std::to_string(end) + " bytes)",
                    {}};
        end -= (end - d.mark) % unit;
    }
    const auto at = [&](std::size_t p) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < unit; ++k) {
            const auto b = static_cast<unsigned char>(bytes[p + (big ? k : unit - 1 - k)]);
            v = (v << 8) | b;
        }
        return v;
    };
    PartText out;
    out.text.reserve((end - d.mark) / unit);
    for (std::size_t p = d.mark; p < end; p += unit) {
        const std::uint32_t cp = at(p);
        std::string why;
        const bool high = unicode::isHighSurrogate(cp);
        const bool surrogate = high || unicode::isLowSurrogate(cp);
        if (utf16 && high && p + unit < end) {
            const std::uint32_t low = at(p + unit);
            if (unicode::isLowSurrogate(low)) {
                unicode::appendUtf8(out.text, unicode::fromSurrogates(cp, low));
                p += unit;
                continue;
            }
        }
        if (utf16 && surrogate) {
            if (head && high && p + unit == end)
                break;
            why = "the UTF-16 unit " + hex(cp, 4)
                  + ", half of a surrogate pair without its other half";
        } else if (!utf16 && surrogate) {
            why = "the UTF-32 value " + hex(cp, 4) + ", a surrogate, which is no character";
        } else if (!utf16 && cp > 0x10FFFF) {
            why = "the UTF-32 value " + hex(cp, 8) + ", beyond the last character U+10FFFF";
        }
        if (why.empty()) {
            unicode::appendUtf8(out.text, cp);
            continue;
        }
        out.bad.push_back({out.text.size(), why + " (byte " + std::to_string(p) + " of the part)"});
        unicode::appendUtf8(out.text, 0xFFFD);
    }
    return out;
}

// A UTF-16 or UTF-32 part as UTF-8, its declaration naming UTF-8.
PartText wide(std::string_view bytes, Detected d)
{
    PartText out = decodeWide(bytes, d, false);
    if (!out.fault.empty())
        return out;
    const Declaration decl = readDeclaration(out.text);
    if (!decl.fault.empty())
        return {{}, decl.fault, {}};
    if (!out.bad.empty() && out.bad.front().textAt < decl.end)
        return {{}, "has in its XML declaration " + out.bad.front().what, {}};
    const std::size_t before = out.text.size();
    nameUtf8(out.text, decl);
    for (BadCharacter& b : out.bad)
        b.textAt = b.textAt + out.text.size() - before;
    return out;
}

// An ISO-8859-1 part as UTF-8: every byte is the character of its value.
PartText latin1(const std::string& bytes, const Declaration& d)
{
    PartText out;
    out.text.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes)
        unicode::appendUtf8(out.text, static_cast<unsigned char>(c));
    // The declaration is ASCII: its offsets stand in the text as in the bytes.
    nameUtf8(out.text, d);
    return out;
}

} // namespace

PartText utf8Part(std::string bytes)
{
    const Detected form = detect(bytes);
    if (form.form == Form::Ebcdic)
        return {{},
                std::string("is written in EBCDIC, which the program does not read (it reads "
                            "UTF-8, UTF-16, UTF-32 and ISO-8859-1)")
                    + kSaveAgain,
                {}};
    if (form.form != Form::EightBit)
        return wide(bytes, form);
    const Declaration decl = readDeclaration(bytes);
    if (!decl.fault.empty())
        return {{}, decl.fault, {}};
    const std::string name =
        decl.hasEncoding ? bytes.substr(decl.encodingAt, decl.encodingSize) : std::string();
    const std::string key = lower(name);
    const auto encoding = QStringConverter::encodingForName(name.c_str());
    // A UTF-8 byte-order mark says UTF-8, whatever the declaration names.
    const bool utf8Mark = bytes.starts_with("\xEF\xBB\xBF");
    if (decl.hasEncoding && !utf8Mark && key != "us-ascii" && key != "ascii") {
        if (encoding == QStringConverter::Latin1)
            return latin1(bytes, decl);
        if (!encoding || *encoding == QStringConverter::System)
            return {{},
                    "is written in the encoding \"" + name
                        + "\", which the program does not read (it reads UTF-8, UTF-16, UTF-32 "
                          "and ISO-8859-1)"
                        + kSaveAgain,
                    {}};
    }
    // UTF-8, US-ASCII, or a UTF-16 or UTF-32 that its bytes belie: the bytes
    // must be UTF-8.
    const std::size_t bad = unicode::firstNonUtf8(bytes);
    if (bad != std::string::npos)
        return {
            {},
            std::string("is not UTF-8 ")
                + (decl.hasEncoding ? "(it declares \"" + name + "\")" : "and declares no encoding")
                + ": its byte " + hex(static_cast<unsigned char>(bytes[bad]), 2) + " at offset "
                + std::to_string(bad) + " starts no UTF-8 character" + kSaveAgain,
            {}};
    return {std::move(bytes), {}, {}};
}

std::string headText(const std::string& bytes)
{
    const Detected form = detect(bytes);
    if (form.form == Form::EightBit || form.form == Form::Ebcdic)
        return bytes;
    return decodeWide(bytes, form, true).text;
}

} // namespace sheet::xml
