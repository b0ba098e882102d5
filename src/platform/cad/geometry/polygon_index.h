// A closed polygon's sides indexed by place (a grid of them, segment_grid.h),
// for the window-polygon selection: where a point lies against the polygon
// and whether a shape's spans touch its sides, at the cost of the sides near
// the point or span rather than all of them. The answers are those of a
// walk over every side (detail::locate, the sides' touch test): the sides
// within reach of a point or span are tested as that walk tests them, and a
// point off the boundary is inside or outside by the even-odd rule, found
// exactly from a corner of the grid whose side is known.
#pragma once

#include "platform/cad/geometry/segment_grid.h"
#include "platform/cad/geometry/spans.h"

#include <cstdint>
#include <vector>

namespace cad::geom {

class PolygonIndex {
public:
    // The closed polygon through the points (closing side implied; a
    // repeated closing point and repeated points are allowed).
    explicit PolygonIndex(const std::vector<Point>& polygon);

    // Whether the polygon has three distinct points or more.
    bool encloses() const { return m_ring.size() >= 3; }
    const Box& bounds() const { return m_box; }
    // Where p lies: on the boundary (within the tolerance of detail::locate of
    // a side, or at a vertex), inside or outside (even-odd rule).
    detail::Where locate(detail::V2 p) const;
    // Whether p (its x and y) lies inside, a point on the boundary moved by
    // an infinitesimal step right and a far smaller one up (the even-odd
    // rule of a ray to the right, a vertex at its height counted below it):
    // a point on a side two polygons share lies in exactly one of them.
    bool holds(const Point& p) const;
    // Whether a side of the polygon touches one of the spans (as
    // detail::touchesAny finds it).
    bool touches(const detail::SpanSet& set) const;

private:
    detail::V2 start(SegmentGrid::Id side) const { return m_ring[side]; }
    detail::V2 end(SegmentGrid::Id side) const { return m_ring[(side + 1) % m_ring.size()]; }
    bool cornerInside(int col, int row) const;
    // Whether p moved as `holds` moves it lies inside.
    bool nudgedInside(detail::V2 p) const;

    std::vector<detail::V2> m_ring;
    Box m_box;
    double m_far = 0.0;        // largest coordinate of the vertices
    double m_longest = 0.0;    // largest |dx| + |dy| of a side
    SegmentGrid m_grid;        // side i runs from vertex i to vertex i + 1
    std::vector<std::uint8_t> m_inside; // per grid corner (col, row), row by row
};

} // namespace cad::geom
