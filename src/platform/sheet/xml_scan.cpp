/*
 * Scans a UTF-8 part as a pull scanner whose names, values and texts are views into the source,
 * valid only as long as that text is. next looks at the byte at the current position and goes to
 * text, skips comments and processing instructions, or goes to CDATA, startTag or endTag. A stack
 * of open names checks each end tag against its start and lets skipElement stop at the matching
 * End. A self-closing tag sets a pending flag, so the following next gives its End without reading
 * input. Entity decoding and escaping stand apart, shared by texts and attribute values.
 */
#include "platform/sheet/xml_scan.h"

#include "platform/unicode/utf8.h"

#include <charconv>
#include <cstring>

namespace sheet::xml {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A name ends at whitespace or a tag or attribute delimiter. No other check is made, so a name can
// hold any other byte.
bool endsName(char c) { return isSpace(c) || c == '/' || c == '>' || c == '='; }

// The character of one entity reference without its '&' and ';'.
void appendEntity(std::string& out, std::string_view ref, std::size_t at)
{
    if (ref == "lt")
        out += '<';
    else if (ref == "gt")
        out += '>';
    else if (ref == "amp")
        out += '&';
    else if (ref == "quot")
        out += '"';
    else if (ref == "apos")
        out += '\'';
    else if (ref.size() > 1 && ref[0] == '#') {
        // Only a lowercase 'x' selects hexadecimal: &#x41; reads 41 in base 16, which is 65, and
        // appends "A". &#X41; fails in from_chars and is refused.
        const bool hex = ref[1] == 'x';
        const std::string_view digits = ref.substr(hex ? 2 : 1);
        std::uint32_t cp = 0;
        const auto [p, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        // This refuses an empty digit run (&#x;), a value past 32 bits, and trailing bytes such as
        // "&#12a;".
        if (digits.empty() || ec != std::errc{} || p != digits.data() + digits.size())
            throw BadText(at, "bad character reference &" + std::string(ref) + ";");
        // Values that parse but fail isCharacter throw the narrower NoCharacter, so callers can
        // tell them apart.
        if (!unicode::isCharacter(cp))
            throw NoCharacter(at, "the character reference &" + std::string(ref)
                                      + "; stands for no character");
        unicode::appendUtf8(out, cp);
    } else {
        throw BadText(at, "unknown entity &" + std::string(ref) + ";");
    }
}

// `quotes` decides only whether '"' is escaped. Apostrophes always stay as written, so a value
// escaped here belongs inside double quotes.
std::string escape(std::string_view text, bool quotes)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            if (quotes)
                out += "&quot;";
            else
                out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

// The offset goes first in the message, for example "malformed XML at byte 42: unclosed end tag".
// The string-only constructors below keep a text exactly as given.
Malformed::Malformed(std::size_t offset, const std::string& what)
    : std::runtime_error("malformed XML at byte " + std::to_string(offset) + ": " + what)
{
}

Malformed::Malformed(const std::string& text) : std::runtime_error(text) {}

BadText::BadText(std::size_t offset, const std::string& what) : Malformed(offset, what) {}

BadText::BadText(const std::string& what) : Malformed(what) {}

NoCharacter::NoCharacter(std::size_t offset, const std::string& what) : BadText(offset, what) {}

NoCharacter::NoCharacter(const std::string& what) : BadText(what) {}

std::string_view localPart(std::string_view qualified)
{
    const std::size_t colon = qualified.find(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

// The open stack starts empty. A scanner started at a start tag sees that tag at depth one, and
// one started at an end tag fails.
Scanner::Scanner(std::string_view text, std::size_t from) : m_src(text), m_pos(from) {}

std::string_view Scanner::localName() const { return localPart(m_name); }

std::string_view Scanner::prefix() const
{
    const std::size_t colon = m_name.find(':');
    return colon == std::string_view::npos ? std::string_view{} : m_name.substr(0, colon);
}

// The first match by local name wins, so x:id and y:id give the earlier one.
std::optional<std::string_view> Scanner::attribute(std::string_view localName) const
{
    for (const Attribute& a : m_attributes)
        if (localPart(a.name) == localName)
            return a.value;
    return std::nullopt;
}

std::optional<std::string> Scanner::attributeText(std::string_view localName) const
{
    for (const Attribute& a : m_attributes)
        if (localPart(a.name) == localName)
            return xml::attributeText(a);
    return std::nullopt;
}

// Decoding starts at m_begin, which for plain text is the text's first byte, so a fault names its
// byte in the part.
std::string Scanner::text() const
{
    if (m_cdata || m_text.find('&') == std::string_view::npos)
        return std::string(m_text);
    return decodeEntities(m_text, m_begin);
}

void Scanner::fail(std::size_t at, const std::string& what) const { throw Malformed(at, what); }

Token Scanner::next()
{
    // A self-closing Start left its name on the stack. This End pops it without reading input, and
    // its begin and end are both at the end of the tag.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_name = m_open.back();
        m_open.pop_back();
        m_begin = m_end;
        m_selfClosing = false;
        return Token::End;
    }
    m_cdata = false;
    for (;;) {
        m_begin = m_pos;
        if (m_pos >= m_src.size()) {
            // The end of input is Eof only when every element this scanner opened is closed.
            if (!m_open.empty())
                fail(m_pos, "the text ends inside <" + std::string(m_open.back()) + ">");
            m_end = m_pos;
            return Token::Eof;
        }
        if (m_src[m_pos] != '<') {
            // The text runs to the next '<' or to the end, and whitespace between tags is text
            // too.
            const void* lt = std::memchr(m_src.data() + m_pos, '<', m_src.size() - m_pos);
            const std::size_t stop =
                lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - m_src.data())
                   : m_src.size();
            m_text = m_src.substr(m_pos, stop - m_pos);
            m_pos = m_end = stop;
            return Token::Text;
        }
        const std::string_view rest = m_src.substr(m_pos);
        // Comments and processing instructions, the XML declaration among them, never give a
        // token: the loop reads on past them.
        if (rest.starts_with("<?") || rest.starts_with("<!--")) {
            const std::string_view close = rest[1] == '?' ? "?>" : "-->";
            const std::size_t stop = rest.find(close, 2);
            if (stop == std::string_view::npos)
                fail(m_pos, "unclosed comment or processing instruction");
            m_pos += stop + close.size();
            continue;
        }
        if (rest.starts_with("<![CDATA[")) {
            const std::size_t stop = rest.find("]]>", 9);
            if (stop == std::string_view::npos)
                fail(m_pos, "unclosed CDATA section");
            // The content starts 9 bytes in, after "<![CDATA[". begin stays at the '<', while
            // rawText is the content alone.
            m_text = rest.substr(9, stop - 9);
            m_cdata = true;
            m_pos += stop + 3;
            m_end = m_pos;
            return Token::Text;
        }
        // Any other "<!" form, such as a document type declaration, is refused.
        if (rest.starts_with("<!"))
            fail(m_pos, "document type declarations are not accepted");
        return rest.starts_with("</") ? endTag() : startTag();
    }
}

Token Scanner::startTag()
{
    std::size_t p = m_pos + 1;
    const std::size_t nameStart = p;
    while (p < m_src.size() && !endsName(m_src[p]))
        ++p;
    if (p == nameStart)
        fail(m_pos, "a tag without a name");
    m_name = m_src.substr(nameStart, p - nameStart);
    m_attributes.clear();
    m_selfClosing = false;
    for (;;) {
        while (p < m_src.size() && isSpace(m_src[p]))
            ++p;
        if (p >= m_src.size())
            fail(m_pos, "unclosed tag <" + std::string(m_name) + ">");
        if (m_src[p] == '>') {
            ++p;
            break;
        }
        if (m_src[p] == '/') {
            if (p + 1 >= m_src.size() || m_src[p + 1] != '>')
                fail(p, "'/' inside a tag");
            m_selfClosing = true;
            p += 2;
            break;
        }
        Attribute a;
        a.begin = p;
        while (p < m_src.size() && !endsName(m_src[p]))
            ++p;
        a.name = m_src.substr(a.begin, p - a.begin);
        while (p < m_src.size() && isSpace(m_src[p]))
            ++p;
        // A name is empty only when '=' stands where a name belongs, since '>' and '/' were
        // handled above.
        if (a.name.empty() || p >= m_src.size() || m_src[p] != '=')
            fail(p, "an attribute without a value in <" + std::string(m_name) + ">");
        ++p;
        while (p < m_src.size() && isSpace(m_src[p]))
            ++p;
        if (p >= m_src.size() || (m_src[p] != '"' && m_src[p] != '\''))
            fail(p, "an attribute value without quotes");
        const char quote = m_src[p];
        // The value runs to the next quote of the same kind, so the other kind may stand inside,
        // as in 'say "hi"'.
        const std::size_t close = m_src.find(quote, p + 1);
        if (close == std::string_view::npos)
            fail(p, "an unclosed attribute value");
        a.valueBegin = p + 1;
        a.value = m_src.substr(p + 1, close - p - 1);
        a.end = p = close + 1;
        m_attributes.push_back(a);
    }
    // A self-closing element is pushed too, and m_pendingEnd has the next call pop it as its End.
    m_open.push_back(m_name);
    m_pendingEnd = m_selfClosing;
    m_pos = m_end = p;
    return Token::Start;
}

Token Scanner::endTag()
{
    const std::size_t close = m_src.find('>', m_pos + 2);
    if (close == std::string_view::npos)
        fail(m_pos, "unclosed end tag");
    // The name is everything up to '>', with trailing whitespace trimmed. It must equal the
    // innermost open name exactly, prefix included.
    std::string_view name = m_src.substr(m_pos + 2, close - m_pos - 2);
    while (!name.empty() && isSpace(name.back()))
        name.remove_suffix(1);
    if (m_open.empty() || m_open.back() != name)
        fail(m_pos, "</" + std::string(name) + "> does not close the open element");
    m_open.pop_back();
    m_name = name;
    m_selfClosing = false;
    m_pos = m_end = close + 1;
    return Token::End;
}

void Scanner::skipElement()
{
    // After a Start at depth 2 (say a row), outer is 1. Nested elements raise and lower the depth,
    // and the loop returns at the End that brings it back to 1.
    const std::size_t outer = m_open.size() - 1;
    while (next() != Token::Eof)
        if (m_open.size() == outer)
            return;
}

std::string decodeEntities(std::string_view raw, std::size_t at)
{
    std::string out;
    out.reserve(raw.size());
    std::size_t p = 0;
    while (p < raw.size()) {
        const std::size_t amp = raw.find('&', p);
        if (amp == std::string_view::npos) {
            out.append(raw.substr(p));
            break;
        }
        out.append(raw.substr(p, amp - p));
        // The reference is everything between '&' and the next ';'. For "a&amp;b", "a" is copied,
        // '&' is appended for "amp", and the scan resumes after the ';'.
        const std::size_t semi = raw.find(';', amp);
        if (semi == std::string_view::npos)
            throw BadText(at + amp, "an '&' that starts no entity");
        appendEntity(out, raw.substr(amp + 1, semi - amp - 1), at + amp);
        p = semi + 1;
    }
    return out;
}

// Decoding from valueBegin makes a fault name the value's byte in the part.
std::string attributeText(const Attribute& a) { return decodeEntities(a.value, a.valueBegin); }

// Element content leaves '"' unescaped, since only attribute values need it.
std::string escapeText(std::string_view text) { return escape(text, false); }

std::string escapeAttribute(std::string_view text) { return escape(text, true); }

} // namespace sheet::xml
