/*
 * Converts between column numbers and letters in bijective base 26 (A is 1, Z is 26, AA is 27),
 * and parses references such as "$B$3" into a row and column checked against the sheet's bounds.
 */
#include "platform/sheet/cell_ref.h"

#include <algorithm>
#include <charconv>

namespace sheet {

void appendColumnName(std::string& out, std::int32_t column)
{
    char letters[4];
    int n = 0;
    while (column > 0 && n < 4) {
        // Subtracting 1 before each digit makes the letters 1-based: 28 gives B and then A,
        // appended reversed as AB.
        letters[n++] = static_cast<char>('A' + (column - 1) % 26);
        column = (column - 1) / 26;
    }
    while (n > 0)
        out += letters[--n];
}

std::string cellName(std::int32_t row, std::int32_t column)
{
    std::string s;
    appendColumnName(s, column);
    s += std::to_string(row);
    return s;
}

std::optional<CellRef> parseCellRef(std::string_view ref)
{
    std::size_t p = 0;
    if (p < ref.size() && ref[p] == '$')
        ++p;
    std::int32_t column = 0;
    const std::size_t lettersStart = p;
    // At most three letters are taken, so in "ABCD1" the D is left for the row and the parse fails
    // there.
    for (; p < ref.size() && p - lettersStart < 3; ++p) {
        char c = ref[p];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            break;
        column = column * 26 + (c - 'A' + 1);
    }
    if (p == lettersStart || column > kMaxColumn)
        return std::nullopt;
    if (p < ref.size() && ref[p] == '$')
        ++p;
    std::int32_t row = 0;
    // The whole rest must be the digits of the row; a '+' or space fails, and a zero or negative
    // row is refused by the bounds test.
    const auto [end, ec] = std::from_chars(ref.data() + p, ref.data() + ref.size(), row);
    if (ec != std::errc{} || end != ref.data() + ref.size() || row < 1 || row > kMaxRow)
        return std::nullopt;
    return CellRef{row, column};
}

} // namespace sheet
