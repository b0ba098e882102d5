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

// Box of the spans (polyline widths left out: selections test centre lines).
Box spansBox(const std::vector<Span>& spans)
{
    Box box;
    for (const Span& span : spans)
        include(box, detail::spanBox(span));
    return box;
}

// Whether any stretch of the open point chain touches any span. A stretch
// lying off the spans' box by more than any tolerance of the test (a
// billionth of the sizes and coordinates involved) touches none: a polygon
// of 100,000 sides is tested against a small text at the cost of its boxes.
bool chainTouches(const std::vector<V2>& chain, bool closed, const std::vector<Span>& spans)
{
    const std::size_t n = chain.size();
    const std::size_t count = n == 1 ? 1 : closed ? n : n - 1;
    const Box box = spansBox(spans);
    const double boxSize = std::max(box.maxX - box.minX, box.maxY - box.minY);
    const double boxFar = std::max(
        {std::fabs(box.minX), std::fabs(box.maxX), std::fabs(box.minY), std::fabs(box.maxY)});
    for (std::size_t i = 0; i < count; ++i) {
        const V2 c = chain[i];
        const V2 d = chain[(i + 1) % n];
        const double pad =
            1e-9
            * (1.0 + boxSize + boxFar + std::fabs(d.x - c.x) + std::fabs(d.y - c.y)
               + std::max({std::fabs(c.x), std::fabs(c.y), std::fabs(d.x), std::fabs(d.y)}));
        if (!isEmpty(box)
            && (std::max(c.x, d.x) < box.minX - pad || std::min(c.x, d.x) > box.maxX + pad
                || std::max(c.y, d.y) < box.minY - pad || std::min(c.y, d.y) > box.maxY + pad))
            continue;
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
    // Spans the ring's sides do not touch lie wholly on one side of it: the
    // start of each tells.
    if (chainTouches(ring, true, spans))
        return false;
    return std::all_of(spans.begin(), spans.end(), [&](const Span& span) {
        return detail::locate(span.a, ring) == Where::Inside;
    });
}

} // namespace cad::geom
