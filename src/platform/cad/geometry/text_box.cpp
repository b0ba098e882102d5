/*
 * Estimates the four corners of a text's box from its character count, height and width factor,
 * then places them by the text's alignment and rotation.
 */
#include "platform/cad/geometry/text_box.h"

#include <cctype>
#include <cmath>

namespace cad::geom {

// i must lie inside the text. '%%' and the byte after it count as one character, as does '\U+'
// with four hex digits; otherwise a lead byte takes the UTF-8 continuation bytes (10xxxxxx) after
// it.
std::size_t textCharBytes(std::string_view text, std::size_t i)
{
    const char c = text[i];
    if (c == '%' && i + 2 < text.size() && text[i + 1] == '%')
        return 3;
    if (c == '\\' && i + 7 <= text.size() && text[i + 1] == 'U' && text[i + 2] == '+'
        && std::isxdigit(static_cast<unsigned char>(text[i + 3]))
        && std::isxdigit(static_cast<unsigned char>(text[i + 4]))
        && std::isxdigit(static_cast<unsigned char>(text[i + 5]))
        && std::isxdigit(static_cast<unsigned char>(text[i + 6])))
        return 7;
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

std::size_t textCharCount(std::string_view text)
{
    std::size_t count = 0;
    // Each step advances at least one byte, so the loop ends; 'a%%d' counts two characters.
    for (std::size_t i = 0; i < text.size(); i += textCharBytes(text, i))
        ++count;
    return count;
}

std::array<Point, 4> textCorners(const TextShape& t)
{
    const double chars = static_cast<double>(textCharCount(t.text));
    double height = t.height;
    double width = height * chars * kCharWidth * t.widthFactor;
    double angle = t.rotation;
    Point origin = t.alignment;
    // Offsets of the rectangle's lower left corner from the origin, in the
    // text's own axes.
    double left = 0.0;
    double bottom = 0.0;

    const bool twoPoint = t.horizontal == TextHAlign::Aligned || t.horizontal == TextHAlign::Fit;
    const double dx = t.alignment.x - t.insertion.x;
    const double dy = t.alignment.y - t.insertion.y;
    // Aligned and Fit with distinct points run from the insertion to the alignment point, which
    // fixes angle and width; Aligned also rescales the height to fit that width, while Fit keeps
    // it.
    if (twoPoint && (dx != 0.0 || dy != 0.0)) {
        origin = t.insertion;
        angle = std::atan2(dy, dx);
        width = std::hypot(dx, dy);
        if (t.horizontal == TextHAlign::Aligned && chars > 0.0 && t.widthFactor > 0.0)
            height = width / (chars * kCharWidth * t.widthFactor);
    } else if (twoPoint
               || (t.horizontal == TextHAlign::Left && t.vertical == TextVAlign::Baseline)) {
        origin = t.insertion;
    } else if (t.horizontal == TextHAlign::Middle) {
        // Middle centres the box both ways on the alignment point, whatever the vertical
        // alignment.
        left = -width / 2.0;
        bottom = -height / 2.0;
    } else {
        if (t.horizontal == TextHAlign::Center)
            left = -width / 2.0;
        else if (t.horizontal == TextHAlign::Right)
            left = -width;
        if (t.vertical == TextVAlign::Middle)
            bottom = -height / 2.0;
        else if (t.vertical == TextVAlign::Top)
            bottom = -height;
    }

    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Rotates the offset (u, v) about the origin, keeping its z; the corners go lower left, lower
    // right, upper right, upper left.
    const auto corner = [&](double u, double v) {
        return Point{origin.x + u * c - v * s, origin.y + u * s + v * c, origin.z};
    };
    return {corner(left, bottom), corner(left + width, bottom),
            corner(left + width, bottom + height), corner(left, bottom + height)};
}

Polygon textOutline(const TextShape& t)
{
    const std::array<Point, 4> c = textCorners(t);
    return Polygon{std::vector<Point>(c.begin(), c.end())};
}

} // namespace cad::geom
