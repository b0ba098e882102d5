#include "platform/cad/geometry/selection.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/spans.h"

#include <algorithm>
#include <cmath>

namespace cad::geom {

namespace {

using detail::Span;
using detail::V2;
using detail::Where;

bool isArea(const Shape& shape) { return std::holds_alternative<Polygon>(shape); }

std::vector<V2> areaCorners(const Shape& shape)
{
    std::vector<V2> out;
    for (const Point& p : std::get<Polygon>(shape).corners)
        out.push_back(detail::v2(p));
    return out;
}

// Whether any stretch of the open point chain touches any span. A stretch
// lying off the spans' box by more than any tolerance of the test touches
// none: a polygon of 100,000 sides is tested against a small text at the
// cost of its boxes.
bool chainTouches(const std::vector<V2>& chain, bool closed, const detail::SpanSet& set)
{
    const std::size_t n = chain.size();
    const std::size_t count = n == 1 ? 1 : closed ? n : n - 1;
    for (std::size_t i = 0; i < count; ++i)
        if (detail::touchesAny(chain[i], chain[(i + 1) % n], set))
            return true;
    return false;
}

} // namespace

bool crossesWindow(const Shape& shape, const Point& c1, const Point& c2)
{
    const Box window = boxOf(c1, c2);
    const detail::SpanSet set = detail::spanSet(detail::shapeSpans(shape));
    if (!overlaps(window, set.box))
        return false;
    for (const Span& span : set.spans)
        if (contains(window, {span.a.x, span.a.y, 0.0}))
            return true;
    const std::vector<V2> corners = {{window.minX, window.minY},
                                     {window.maxX, window.minY},
                                     {window.maxX, window.maxY},
                                     {window.minX, window.maxY}};
    if (chainTouches(corners, true, set))
        return true;
    return isArea(shape) && detail::locate(corners[0], areaCorners(shape)) != Where::Outside;
}

bool touchesFence(const Shape& shape, const std::vector<Point>& fence)
{
    if (fence.empty())
        return false;
    std::vector<V2> chain;
    for (const Point& p : fence)
        chain.push_back(detail::v2(p));
    if (chainTouches(chain, false, detail::spanSet(detail::shapeSpans(shape))))
        return true;
    return isArea(shape) && detail::locate(chain[0], areaCorners(shape)) != Where::Outside;
}

bool insidePolygon(const Shape& shape, const PolygonIndex& polygon)
{
    if (!polygon.encloses())
        return false;
    const detail::SpanSet set = detail::spanSet(detail::shapeSpans(shape));
    const Box& ring = polygon.bounds();
    if (isEmpty(set.box) || set.box.minX < ring.minX || set.box.maxX > ring.maxX
        || set.box.minY < ring.minY || set.box.maxY > ring.maxY)
        return false;
    // Spans the polygon's sides do not touch lie wholly on one side of it:
    // the start of each tells.
    if (polygon.touches(set))
        return false;
    return std::all_of(set.spans.begin(), set.spans.end(), [&](const Span& span) {
        return polygon.locate(span.a) == Where::Inside;
    });
}

bool insidePolygon(const Shape& shape, const std::vector<Point>& polygon)
{
    return insidePolygon(shape, PolygonIndex(polygon));
}

} // namespace cad::geom
