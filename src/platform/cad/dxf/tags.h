// The lowest layer of the DXF files: tags. A tag is a group code and its value
// line, kept as the text read (a view into the file's buffer, or into the
// document's text pool for values the program wrote). The group-code table
// says which type each code's value has; numbers are parsed and formatted
// here with "." whatever the locale. Knows nothing of entities or documents.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cad::dxf {

struct Tag {
    std::string_view value; // value line without its line end
    std::int32_t code = 0;
};

enum class ValueType : std::uint8_t { String, Double, Int16, Int32, Int64, Bool, Handle, Binary };

// The value type of a group code (unknown codes count as strings).
ValueType codeType(int code);
// Whether the code starts a 3-coordinate point (10..18, 110..112, 1010..1013):
// its y and z follow under code + 10 and code + 20.
bool isPointCode(int code);

// A file that cannot be read as ASCII DXF: the line (1-based) where reading
// stopped and what was wrong there.
class ParseError : public std::runtime_error {
public:
    ParseError(std::int64_t line, const std::string& what) : std::runtime_error(what), m_line(line)
    {
    }
    std::int64_t line() const { return m_line; }

private:
    std::int64_t m_line;
};

// Cuts the file text into tags, two lines per tag (group code line, value
// line; LF or CR LF). The views point into `text`, which must outlive them.
// Throws ParseError for a code line that is no integer or a missing value line.
std::vector<Tag> tokenize(std::string_view text);

// The line where tag `index` begins (tags are two lines each).
inline std::int64_t tagLine(std::size_t index) { return static_cast<std::int64_t>(index) * 2 + 1; }

// Number values: blanks around them are allowed; anything else gives nullopt.
std::optional<double> toDouble(std::string_view value);
std::optional<std::int64_t> toInt(std::string_view value);
std::optional<std::uint64_t> toHandle(std::string_view value); // hex text

// Value texts as written: doubles in their shortest exact form with a decimal
// point ("0.0", "12.5", "1e-20"), integers in decimal, handles in upper-case hex.
std::string formatDouble(double v);
std::string formatInt(std::int64_t v);
std::string formatHandle(std::uint64_t h);

// Owner of the texts of values written by the program, so that tags can keep
// views into it; texts never move once stored.
class TextPool {
public:
    std::string_view store(std::string text)
    {
        m_texts.push_back(std::move(text));
        return m_texts.back();
    }

private:
    std::deque<std::string> m_texts;
};

} // namespace cad::dxf
