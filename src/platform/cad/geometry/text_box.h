// Size model of single-line texts (TEXT and ATTRIB): the rectangle a text
// covers, from its height, its number of characters, a fixed character width
// and its width factor, placed by its justification and rotated about its
// alignment point. Selections ("wholly inside") and extents use it.
#pragma once

#include "platform/cad/geometry/shapes.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace cad::geom {

// Width of one character as a fraction of the text height (before the text's
// own width factor). One height per character: generous for most fonts, so
// a text counts as inside an outline only when all of it surely is.
constexpr double kCharWidth = 1.0;

// Horizontal justification, numbered as the drawing file stores it.
enum class TextHAlign { Left = 0, Center = 1, Right = 2, Aligned = 3, Middle = 4, Fit = 5 };
// Vertical justification, numbered as the drawing file stores it.
enum class TextVAlign { Baseline = 0, Bottom = 1, Middle = 2, Top = 3 };

struct TextShape {
    std::string_view text;
    Point insertion;       // first alignment point
    Point alignment;       // second alignment point (all but left-baseline texts)
    double height = 0.0;   // drawing units
    double rotation = 0.0; // radians
    double widthFactor = 1.0;
    TextHAlign horizontal = TextHAlign::Left;
    TextVAlign vertical = TextVAlign::Baseline;
};

// Characters a text shows: code points of the UTF-8 text, a control code
// "%%c", "%%d", "%%p", "%%%" and a "\U+XXXX" escape each counting as one.
std::size_t textCharCount(std::string_view text);
// The bytes of the character that begins at byte i (i < text.size()) as
// textCharCount counts them.
std::size_t textCharBytes(std::string_view text, std::size_t i);

// The text rectangle as a filled outline: corners counter-clockwise from the
// lower left of the unrotated text. Width = height x characters x kCharWidth
// x width factor; the rectangle runs from the baseline to one height above
// it (no descenders); "bottom" is taken as the baseline. A left-baseline text
// is placed at `insertion`; "aligned" and "fit" texts run from `insertion`
// to `alignment` (rotation ignored; "aligned" scales the height so the
// characters fit); every other justification is placed at `alignment`.
Polygon textOutline(const TextShape& text);
// The same four corners without the polygon (an insert's box takes its
// attributes' corners by the hundred thousand).
std::array<Point, 4> textCorners(const TextShape& text);

} // namespace cad::geom
