/*
 * Finds where a segment meets another segment or a polyline. detail::stretchHits gives the hits of
 * the line on each span in turn. A plan position already found is dropped, and each kept hit gets
 * a z taken along the line.
 */
#include "platform/cad/geometry/intersect.h"

#include "platform/cad/geometry/spans.h"

#include <algorithm>

namespace cad::geom {

namespace {

using detail::V2;

std::vector<Point> hitsAlong(const Segment& line, const std::vector<detail::Span>& spans)
{
    const V2 a = detail::v2(line.a);
    const V2 b = detail::v2(line.b);
    const V2 ab = b - a;
    const double len2 = detail::dot(ab, ab);
    std::vector<Point> out;
    for (const detail::Span& span : spans) {
        for (const detail::Hit& hit : detail::stretchHits(a, b, span)) {
            // Duplicates are found by exact plan equality, which is how a vertex shared by two
            // spans is listed once.
            const bool seen = std::any_of(out.begin(), out.end(), [&](const Point& q) {
                return q.x == hit.p.x && q.y == hit.p.y;
            });
            if (seen)
                continue;
            // t is the hit's projection onto the line, clamped to 0 to 1; a zero-length line uses
            // t = 0. On a line from z 0 to z 10, a hit at its middle gets t = 0.5 and z 5.
            const double t =
                len2 == 0.0 ? 0.0 : std::clamp(detail::dot(hit.p - a, ab) / len2, 0.0, 1.0);
            out.push_back({hit.p.x, hit.p.y, line.a.z + (line.b.z - line.a.z) * t});
        }
    }
    return out;
}

} // namespace

std::vector<Point> intersectWith(const Segment& line, const Segment& other)
{
    // The other segment becomes a single straight span, so both overloads go through hitsAlong.
    return hitsAlong(line, {detail::straightSpan(detail::v2(other.a), detail::v2(other.b))});
}

std::vector<Point> intersectWith(const Segment& line, const Polyline& other)
{
    return hitsAlong(line, detail::polylineSpans(other));
}

} // namespace cad::geom
