#include "platform/cad/geometry/selection.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/spans.h"

#include <algorithm>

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

// Box of the spans (polyline widths left out: selections test centre lines).
Box spansBox(const std::vector<Span>& spans)
{
    Box box;
    for (const Span& span : spans)
        include(box, detail::spanBox(span));
    return box;
}

// Whether any stretch of the open point chain touches any span.
bool chainTouches(const std::vector<V2>& chain, bool closed, const std::vector<Span>& spans)
{
    const std::size_t n = chain.size();
    const std::size_t count = n == 1 ? 1 : closed ? n : n - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const V2 c = chain[i];
        const V2 d = chain[(i + 1) % n];
        for (const Span& span : spans)
            if (detail::stretchTouches(c, d, span))
                return true;
    }
    return false;
}

} // namespace

bool crossesWindow(const Shape& shape, const Point& c1, const Point& c2)
{
    const Box window = boxOf(c1, c2);
    const std::vector<Span> spans = detail::shapeSpans(shape);
    if (!overlaps(window, spansBox(spans)))
        return false;
    for (const Span& span : spans)
        if (contains(window, {span.a.x, span.a.y, 0.0}))
            return true;
    const std::vector<V2> corners = {{window.minX, window.minY},
                                     {window.maxX, window.minY},
                                     {window.maxX, window.maxY},
                                     {window.minX, window.maxY}};
    if (chainTouches(corners, true, spans))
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
    if (chainTouches(chain, false, detail::shapeSpans(shape)))
        return true;
    return isArea(shape) && detail::locate(chain[0], areaCorners(shape)) != Where::Outside;
}

bool insidePolygon(const Shape& shape, const std::vector<Point>& polygon)
{
    std::vector<V2> ring;
    for (const Point& p : polygon) {
        const V2 v = detail::v2(p);
        if (ring.empty() || !(ring.back() == v))
            ring.push_back(v);
    }
    while (ring.size() > 1 && ring.back() == ring.front())
        ring.pop_back();
    if (ring.size() < 3)
        return false;

    Box ringBox;
    for (const V2& v : ring)
        include(ringBox, Point{v.x, v.y, 0.0});
    const std::vector<Span> spans = detail::shapeSpans(shape);
    const Box shapeBox = spansBox(spans);
    if (isEmpty(shapeBox) || shapeBox.minX < ringBox.minX || shapeBox.maxX > ringBox.maxX
        || shapeBox.minY < ringBox.minY || shapeBox.maxY > ringBox.maxY)
        return false;
    for (const Span& span : spans)
        if (detail::locate(span.a, ring) != Where::Inside
            || detail::locate(span.b, ring) != Where::Inside)
            return false;
    return !chainTouches(ring, true, spans);
}

} // namespace cad::geom
