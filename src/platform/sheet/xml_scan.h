// A pull scanner of the XML parts of a workbook (UTF-8 text): start and end
// tags with their attributes, text and CDATA, each with its byte offsets in
// the part, so that a part can be edited in place and everything not edited
// stays byte for byte. Comments and processing instructions are passed over;
// a document type declaration is refused. A large sheet (millions of cells)
// is scanned at the speed of memory; malformed markup throws Malformed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sheet::xml {

class Malformed : public std::runtime_error {
public:
    Malformed(std::size_t offset, const std::string& what);

protected:
    explicit Malformed(const std::string& text);
};

// A text that cannot be read (a reference that is not well formed or
// stands for no character, an escape of half a surrogate pair), where the
// markup around it can: the reader of a cell names the cell, that of the
// shared strings keeps it aside for the cell that shows the text.
class BadText : public Malformed {
public:
    BadText(std::size_t offset, const std::string& what);
    explicit BadText(const std::string& what);
};

// A character reference, or an escape of a cell text, that stands for no
// character: half of a surrogate pair, a value beyond U+10FFFF.
class NoCharacter : public BadText {
public:
    NoCharacter(std::size_t offset, const std::string& what);
    explicit NoCharacter(const std::string& what);
};

struct Attribute {
    std::string_view name;  // qualified name, as written
    std::string_view value; // between the quotes, entities not replaced
    std::size_t begin = 0;  // offset of the name
    std::size_t end = 0;    // offset after the closing quote
    std::size_t valueBegin = 0;
};

enum class Token { Start, End, Text, Eof };

class Scanner {
public:
    // Scans `text` from offset `from`, which must be the start of markup or
    // text at the top level.
    explicit Scanner(std::string_view text, std::size_t from = 0);

    // The next token. An element written as <a/> gives a Start (selfClosing)
    // and then its End. Throws Malformed.
    Token next();

    // Start and End: the qualified name, its part after the prefix, the prefix.
    std::string_view name() const { return m_name; }
    std::string_view localName() const;
    std::string_view prefix() const;
    bool selfClosing() const { return m_selfClosing; }
    // Start: the attributes in order; the raw value of the first whose local
    // name is `localName` (any prefix).
    const std::vector<Attribute>& attributes() const { return m_attributes; }
    std::optional<std::string_view> attribute(std::string_view localName) const;
    // The same with its entities replaced (decodeEntities).
    std::optional<std::string> attributeText(std::string_view localName) const;
    // Text: the text as written (of CDATA: its content, to be taken as it is).
    std::string_view rawText() const { return m_text; }
    bool cdata() const { return m_cdata; }
    // The text with entities replaced (CDATA as it is). Throws as
    // decodeEntities does, naming the byte of the part.
    std::string text() const;

    // Offsets of the token: its first byte and the byte after it (the End of
    // a self-closing element is empty, at the end of its tag).
    std::size_t begin() const { return m_begin; }
    std::size_t end() const { return m_end; }
    // Elements open after the token (a Start counts its own element).
    std::size_t depth() const { return m_open.size(); }

    // After a Start: scans to its End (nested elements included).
    void skipElement();

    std::string_view source() const { return m_src; }

private:
    Token startTag();
    Token endTag();
    [[noreturn]] void fail(std::size_t at, const std::string& what) const;

    std::string_view m_src;
    std::size_t m_pos = 0;
    std::string_view m_name;
    std::string_view m_text;
    std::vector<Attribute> m_attributes;
    std::vector<std::string_view> m_open;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_selfClosing = false;
    bool m_pendingEnd = false;
    bool m_cdata = false;
};

// The text of a raw attribute value or text with its entities replaced
// (&lt; &gt; &amp; &quot; &apos; &#NN; &#xHH;); `at` the offset of `raw` in
// the part, so that a fault names its byte there. Throws BadText on any
// other reference or a lone "&", NoCharacter on a reference to what is no
// character.
[[nodiscard]] std::string decodeEntities(std::string_view raw, std::size_t at);
// The value of `a` with its entities replaced.
[[nodiscard]] std::string attributeText(const Attribute& a);

// `text` escaped for XML element content (& < >) or an attribute value in
// double quotes (& < > ").
[[nodiscard]] std::string escapeText(std::string_view text);
[[nodiscard]] std::string escapeAttribute(std::string_view text);

// The local part of a qualified name.
[[nodiscard]] std::string_view localPart(std::string_view qualified);

} // namespace sheet::xml
