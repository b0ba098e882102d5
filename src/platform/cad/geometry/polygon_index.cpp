#include "platform/cad/geometry/polygon_index.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/orientation.h"

#include <algorithm>
#include <cmath>

namespace cad::geom {

using detail::V2;
using detail::Where;

namespace {

// How far beyond the tolerances of detail::onSide and detail::touchesAny the
// sides are looked for: those tolerances are a billionth of the sizes and
// coordinates involved or less.
constexpr double kReach = 2e-9;

Point pointOf(V2 v) { return {v.x, v.y, 0.0}; }

// Whether the side from a to b crosses the stretch from p to q, both
// nudged as orientationNudged nudges them (p and q on one horizontal or one
// vertical line, which the side crosses): they lie on either side of it.
bool between(V2 a, V2 b, V2 p, V2 q)
{
    return detail::orientationNudged(a, b, p) != detail::orientationNudged(a, b, q);
}

// Whether the side crosses the horizontal line at height y nudged up, and
// the vertical line at x nudged right.
bool acrossRow(V2 a, V2 b, double y) { return (a.y > y) != (b.y > y); }
bool acrossColumn(V2 a, V2 b, double x) { return (a.x > x) != (b.x > x); }

} // namespace

PolygonIndex::PolygonIndex(const std::vector<Point>& polygon)
{
    for (const Point& p : polygon) {
        const V2 v = detail::v2(p);
        if (m_ring.empty() || !(m_ring.back() == v))
            m_ring.push_back(v);
    }
    while (m_ring.size() > 1 && m_ring.back() == m_ring.front())
        m_ring.pop_back();
    for (const V2& v : m_ring) {
        include(m_box, pointOf(v));
        m_far = std::max({m_far, std::fabs(v.x), std::fabs(v.y)});
    }
    if (!encloses())
        return;
    std::vector<Segment> sides;
    for (std::size_t i = 0; i < m_ring.size(); ++i) {
        const V2 a = start(static_cast<SegmentGrid::Id>(i));
        const V2 b = end(static_cast<SegmentGrid::Id>(i));
        sides.push_back({pointOf(a), pointOf(b)});
        m_longest = std::max(m_longest, std::fabs(b.x - a.x) + std::fabs(b.y - a.y));
    }
    m_grid = SegmentGrid(sides);
    // Each row's corners from the left, which lies outside the polygon: the
    // sides crossing the row's lower line between two corners (that line
    // nudged up, the corners nudged right) change the side of the next.
    const int cols = m_grid.cols();
    m_inside.assign(static_cast<std::size_t>(m_grid.rows()) * static_cast<std::size_t>(cols + 1),
                    0);
    for (int r = 0; r < m_grid.rows(); ++r) {
        const double y = m_grid.rowY(r);
        std::uint8_t inside = 0;
        for (int c = 0; c < cols; ++c) {
            const V2 left{m_grid.colX(c), y};
            const V2 right{m_grid.colX(c + 1), y};
            for (const SegmentGrid::Id side : m_grid.cell(c, r))
                if (acrossRow(start(side), end(side), y)
                    && between(start(side), end(side), left, right))
                    inside ^= 1;
            m_inside[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols + 1)
                     + static_cast<std::size_t>(c + 1)] = inside;
        }
    }
}

bool PolygonIndex::cornerInside(int col, int row) const
{
    return m_inside[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_grid.cols() + 1)
                    + static_cast<std::size_t>(col)]
           != 0;
}

Where PolygonIndex::locate(V2 p) const
{
    if (!encloses())
        return Where::Outside;
    const double far = std::max({m_far, std::fabs(p.x), std::fabs(p.y)});
    const double reach = kReach * (1.0 + m_longest + far);
    for (const SegmentGrid::Id side :
         m_grid.inBox({p.x - reach, p.y - reach, p.x + reach, p.y + reach}))
        if (detail::onSide(p, start(side), end(side), far))
            return Where::Boundary;
    return nudgedInside(p) ? Where::Inside : Where::Outside;
}

bool PolygonIndex::holds(const Point& p) const
{
    return encloses() && nudgedInside(detail::v2(p));
}

bool PolygonIndex::nudgedInside(V2 p) const
{
    if (p.x < m_box.minX || p.x > m_box.maxX || p.y < m_box.minY || p.y > m_box.maxY)
        return false;
    // From p (nudged) down to the cell's lower line, then along it to the
    // cell's right corner, whose side is known; each side crossed on the way
    // changes the side.
    const int c = m_grid.colOf(p.x);
    const int r = m_grid.rowOf(p.y);
    const V2 corner{m_grid.colX(c + 1), m_grid.rowY(r)};
    const V2 below{p.x, corner.y};
    bool inside = cornerInside(c + 1, r);
    for (const SegmentGrid::Id side : m_grid.cell(c, r)) {
        const V2 a = start(side);
        const V2 b = end(side);
        if (acrossRow(a, b, corner.y) && between(a, b, below, corner))
            inside = !inside;
        if (acrossColumn(a, b, p.x) && between(a, b, below, p))
            inside = !inside;
    }
    return inside;
}

bool PolygonIndex::touches(const detail::SpanSet& set) const
{
    if (!encloses() || isEmpty(set.box))
        return false;
    // No side farther off a span than the largest padding of touchesAny can
    // touch it.
    const double pad = kReach * (1.0 + set.size + set.far + m_longest + m_far);
    std::vector<SegmentGrid::Id> sides;
    for (const detail::Span& span : set.spans) {
        std::vector<SegmentGrid::Id> near;
        if (span.isArc) {
            const Box b = detail::spanBox(span);
            near = m_grid.inBox({b.minX - pad, b.minY - pad, b.maxX + pad, b.maxY + pad});
        } else {
            near = m_grid.along(pointOf(span.a), pointOf(span.b), pad);
        }
        sides.insert(sides.end(), near.begin(), near.end());
    }
    std::sort(sides.begin(), sides.end());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
    return std::any_of(sides.begin(), sides.end(), [&](SegmentGrid::Id side) {
        return detail::touchesAny(start(side), end(side), set);
    });
}

} // namespace cad::geom
