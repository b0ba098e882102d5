// Typed point (parsePoint): a point as the user types it in the drawing
// window, "x,y" or "x,y,z".
#include "platform/cad/gui/typed_point.h"

#include <charconv>
#include <vector>

namespace cad::gui {

// Splits the text at each comma and trims blanks and tabs from both ends of every piece. Each
// piece must be a whole number as `from_chars` reads it. For example, " 3, 4.5 " gives (3, 4.5,
// 0), while "1,2,3,4" reads four numbers and fails the count check.
std::optional<Point> parsePoint(const std::string& text)
{
    std::vector<double> v;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        const std::size_t b = text.find_first_not_of(" \t", from);
        std::size_t e = end;
        while (e > from && (text[e - 1] == ' ' || text[e - 1] == '\t'))
            --e;
        double x = 0.0;
        // A blank or empty piece, as in "1,,2", fails here, including when `b` lands in a later
        // piece.
        if (b == std::string::npos || b >= e)
            return std::nullopt;
        const auto res = std::from_chars(text.data() + b, text.data() + e, x);
        // The number must use up the whole trimmed piece, so "3a" fails.
        if (res.ec != std::errc() || res.ptr != text.data() + e)
            return std::nullopt;
        v.push_back(x);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    if (v.size() < 2 || v.size() > 3)
        return std::nullopt;
    return Point{v[0], v[1], v.size() == 3 ? v[2] : 0.0};
}

} // namespace cad::gui
