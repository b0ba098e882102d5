// Fixed-width text fields of the program-wide records, and the cutting of
// texts to a number of characters that every field, line data item, plan
// text, profile and workbook cell shares.
//
// A stored text is cut to the width or padded on the right with blanks, so a
// field that was assigned always holds exactly N characters. Widths count
// characters (UTF-8 code points), never bytes: a name in any script is cut
// between two characters, never inside one. A field never assigned holds no
// text at all, which is why the blank row 0 of a table never equals an
// assigned field (path walks rely on that). Readers compare trimmed() unless
// a rule compares whole fields.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

std::string trimBlanks(std::string_view s);

// Characters (UTF-8 code points) of a text.
[[nodiscard]] std::size_t charCount(std::string_view text);
// The first `chars` characters of a text (all of it when shorter).
[[nodiscard]] std::string firstChars(std::string_view text, std::size_t chars);
// The text left-aligned in a field of exactly `chars` characters: its first
// `chars` characters, padded with blanks.
[[nodiscard]] std::string fitChars(std::string_view text, std::size_t chars);
// The longest start of a text made of whole characters that takes at most
// `bytes` bytes (for fields of a byte size, such as the settings file's).
[[nodiscard]] std::string firstCharsInBytes(std::string_view text, std::size_t bytes);

template <std::size_t N> class FixedText {
public:
    FixedText() = default;
    FixedText(std::string_view s) { assign(s); } // NOLINT: assignment from text is the point
    FixedText& operator=(std::string_view s)
    {
        assign(s);
        return *this;
    }
    FixedText& operator=(const std::string& s) { return *this = std::string_view(s); }
    FixedText& operator=(const char* s) { return *this = std::string_view(s); }

    // The whole field, trailing blanks included (empty when never assigned).
    const std::string& str() const { return m_text; }
    // The field without leading and trailing blanks.
    std::string trimmed() const { return trimBlanks(m_text); }
    static constexpr std::size_t width() { return N; }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.m_text == b.m_text; }

private:
    void assign(std::string_view s) { m_text = fitChars(s, N); }
    std::string m_text;
};

} // namespace model
