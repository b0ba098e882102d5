/*
 * Answers the grid window's Find, Next and Info on the current column by reading cell texts from
 * the GridModel, without changing the grid. findInColumn first looks for an exact match of
 * normalized texts. It falls back to a numeric nearness test only when the search text begins with
 * a number. columnInfo adds up the leading numbers of the data rows.
 */
#include "tables/column_search.h"

#include "model/fixed_text.h"
#include "model/numtext.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tables {

namespace {

constexpr double kNear = 0.1; // how close a number counts as found
constexpr const char* kNotFound = " Not Found";

// Normalizes a text for comparison: trimmed by model::trimBlanks, then upper cased byte by byte,
// so " dia " and "DIA" compare equal.
std::string key(std::string_view s)
{
    std::string k = model::trimBlanks(std::string(s));
    for (char& ch : k)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return k;
}

// Whether the text begins with a number (blanks, tabs and line feeds aside,
// a sign and a decimal point allowed before the first digit).
bool beginsWithNumber(std::string_view s)
{
    // For example, " -.5x" and "+3" count as numbers, while "+-3", "." and an all-blank text do
    // not.
    std::size_t i = s.find_first_not_of(" \t\n\r");
    if (i == std::string_view::npos)
        return false;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    if (i < s.size() && s[i] == '.')
        ++i;
    return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0;
}

// Only trailing spaces are removed, so a title "Dia   " gives "in Col=Dia".
std::string rightTrimmed(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace

SearchHit findInColumn(const GridModel& g, std::string_view text, Search how)
{
    const std::int32_t col = g.Col();
    const std::int32_t from = how == Search::Find ? 0 : g.Row() + 1;
    const std::string wanted = key(text);
    const bool inside = col >= 0 && col < g.Cols();
    // A current column outside the grid starts the loop at Rows(), so nothing is compared and only
    // the not-found message remains.
    for (std::int32_t r = inside ? from : g.Rows(); r < g.Rows(); ++r)
        if (key(g.text(r, col)) == wanted)
            return {r, {}};
    if (inside && beginsWithNumber(text)) {
        const double b = model::leadingNumber(text);
        // The numeric pass skips title rows even for Find. The strict < kNear test lets a cell
        // reading 12.05 match a search for 12.
        for (std::int32_t r = std::max(from, kFixedRows); r < g.Rows(); ++r)
            if (std::abs(model::leadingNumber(g.text(r, col)) - b) < kNear)
                return {r, {}};
    }
    if (how == Search::Next)
        return {-1, "Not Found"};
    const std::string title = inside && g.Rows() > 0 ? g.text(0, col) : std::string();
    return {-1, std::string(text) + "  in Col=" + rightTrimmed(title) + kNotFound};
}

std::string columnInfo(const GridModel& g)
{
    const std::int32_t col = g.Col();
    double sum = 0;
    float most = 0;
    float least = 0;
    const std::int32_t last = col >= 0 && col < g.Cols() ? g.Rows() : 0;
    for (std::int32_t r = kFixedRows; r < last; ++r) {
        const double v = model::leadingNumber(g.text(r, col));
        const auto single = static_cast<float>(v);
        sum += v;
        // The first data row seeds both extremes, so a column of negative values does not report a
        // maximum of 0. Comparisons use single precision while the sum stays double.
        if (r == kFixedRows || single > most)
            most = single;
        if (r == kFixedRows || single < least)
            least = single;
    }
    const std::int32_t rows = std::max(g.Rows() - kFixedRows, 0);
    const bool data = rows > 0;
    return "Rows=" + model::printNum(rows) + "\nSum=" + model::printNum(sum)
           + "\nMax=" + (data ? model::printSingle(most) : std::string())
           + "\nMin=" + (data ? model::printSingle(least) : std::string());
}

} // namespace tables
