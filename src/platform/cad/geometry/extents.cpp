/*
 * Computes plan boxes of shapes. Polylines go span by span with their widths, circles come
 * straight from one span, and other shapes merge the boxes of the spans from detail::shapeSpans; a
 * list merges the boxes of its members. addBoundingPoints instead collects the vertices of shapes
 * whose box depends on those vertices alone, refusing any other shape.
 */
#include "platform/cad/geometry/extents.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/spans.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace cad::geom {

namespace {

using detail::V2;

void includeV(Box& box, V2 p) { include(box, Point{p.x, p.y, 0.0}); }

// Box of one polyline span drawn with the given end widths; when both widths are zero it is the
// plain span box.
Box wideSpanBox(const detail::Span& span, double startWidth, double endWidth)
{
    if (startWidth == 0.0 && endWidth == 0.0)
        return detail::spanBox(span);
    Box box;
    if (!span.isArc) {
        const V2 s = span.b - span.a;
        const double len = detail::length(s);
        // A zero-length straight span has no direction, so it gets a square of half the larger
        // width around its point.
        if (len == 0.0) {
            const double h = std::max(startWidth, endWidth) / 2.0;
            includeV(box, span.a - V2{h, h});
            includeV(box, span.a + V2{h, h});
            return box;
        }
        // Unit normal of the span. Pushing each end both ways by half its width gives the
        // outline's four corners: from (0,0) to (10,0) with widths 2 and 4, the corners (0, ±1)
        // and (10, ±2) give x 0 to 10 and y -2 to 2.
        const V2 n{-s.y / len, s.x / len};
        includeV(box, span.a + n * (startWidth / 2.0));
        includeV(box, span.a - n * (startWidth / 2.0));
        includeV(box, span.b + n * (endWidth / 2.0));
        includeV(box, span.b - n * (endWidth / 2.0));
        return box;
    }
    // An arc span is widened by half its larger width on both sides. Its box therefore holds the
    // arc grown outward by that much and the arc shrunk inward by it.
    const double h = std::max(startWidth, endWidth) / 2.0;
    const detail::Span outer =
        detail::arcSpan(span.center, span.radius + h, span.start, span.sweep);
    include(box, detail::spanBox(outer));
    // When half the width reaches the radius, the inner arc is gone and the band covers the
    // centre, so the centre is included instead.
    if (span.radius > h) {
        const detail::Span inner =
            detail::arcSpan(span.center, span.radius - h, span.start, span.sweep);
        include(box, detail::spanBox(inner));
    } else {
        includeV(box, span.center);
    }
    return box;
}

Box polylineBox(const Polyline& pl)
{
    const auto spans = detail::polylineSpans(pl);
    Box box;
    // Span i takes the widths of vertex i.
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const PolyVertex& v = pl.vertices[i];
        include(box, wideSpanBox(spans[i], v.startWidth, v.endWidth));
    }
    return box;
}

} // namespace

Box extents(const Shape& shape)
{
    if (const auto* pl = std::get_if<Polyline>(&shape))
        return polylineBox(*pl);
    // Circles come by the thousand in turned blocks: no list of one span.
    if (const auto* c = std::get_if<Circle>(&shape))
        return detail::spanBox(detail::circleSpan(*c));
    // Any other shape merges the boxes of its spans.
    Box box;
    for (const detail::Span& span : detail::shapeSpans(shape))
        include(box, detail::spanBox(span));
    return box;
}

Box extents(const std::vector<Shape>& shapes)
{
    Box box;
    for (const Shape& s : shapes)
        include(box, extents(s));
    return box;
}

bool addBoundingPoints(const Shape& shape, std::vector<Point>& points)
{
    return std::visit(
        [&](const auto& s) {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, Point>) {
                points.push_back(s);
            } else if constexpr (std::is_same_v<T, Segment>) {
                points.push_back(s.a);
                points.push_back(s.b);
            } else if constexpr (std::is_same_v<T, Polygon>) {
                points.insert(points.end(), s.corners.begin(), s.corners.end());
            } else if constexpr (std::is_same_v<T, Polyline>) {
                // A bulge or a width makes the box depend on more than the vertices, so the shape
                // is refused before any point is appended.
                for (const PolyVertex& v : s.vertices)
                    if (v.bulge != 0.0 || v.startWidth != 0.0 || v.endWidth != 0.0)
                        return false;
                for (const PolyVertex& v : s.vertices)
                    points.push_back(v.p);
            } else {
                // Any other shape, circles among them, returns false.
                return false;
            }
            return true;
        },
        shape);
}

} // namespace cad::geom
