// Straight segments indexed by place: a uniform grid over their extent, each
// segment listed in every cell it passes through, so that a query near a
// point or along a stretch costs the segments near it, however long or
// slanted the others are (a box index answers the box of a long diagonal
// segment with everything under it). A query gives candidates, a superset
// of the segments within its reach; callers test them exactly.
#pragma once

#include "platform/cad/geometry/shapes.h"

#include <cstdint>
#include <span>
#include <vector>

namespace cad::geom {

class SegmentGrid {
public:
    using Id = std::uint32_t;

    SegmentGrid() = default;
    // The segments in the plan (z left out), numbered from 0 in their order,
    // each listed in the cells it passes within `pad` of (in x and in y).
    explicit SegmentGrid(const std::vector<Segment>& segments, double pad = 0.0);

    // The segments listed in the cells the closed box overlaps, each once,
    // ascending.
    std::vector<Id> inBox(const Box& box) const;
    // The segments listed in the cells that the stretch from a to b, widened
    // by `pad` in x and in y, passes through; each once, ascending.
    std::vector<Id> along(const Point& a, const Point& b, double pad) const;

    // The grid: cell (col, row) spans x from colX(col) to colX(col + 1) and
    // y from rowY(row) to rowY(row + 1); every segment lies strictly inside
    // the grid's outer lines.
    int cols() const { return static_cast<int>(m_colX.size()) - 1; }
    int rows() const { return static_cast<int>(m_rowY.size()) - 1; }
    double colX(int col) const { return m_colX[static_cast<std::size_t>(col)]; }
    double rowY(int row) const { return m_rowY[static_cast<std::size_t>(row)]; }
    // The column and row holding x and y (colX(col) <= x < colX(col + 1)),
    // brought within the grid.
    int colOf(double x) const;
    int rowOf(double y) const;
    // The segments listed in cell (col, row), ascending.
    std::span<const Id> cell(int col, int row) const;
    // How far beyond a cell the segments listed in it may lie: the pad and
    // the slack that keeps rounding from leaving a segment out.
    double reach() const { return m_pad + m_slack; }

private:
    template <typename Each> void cellsAlong(const Point& a, const Point& b, double pad, Each&& each) const;
    template <typename Each> void cellsIn(const Box& box, Each&& each) const;
    std::vector<Id> collect(const std::vector<std::uint32_t>& cells) const;

    std::vector<double> m_colX;
    std::vector<double> m_rowY;
    double m_pad = 0.0;
    // Cells per unit of length: a first guess of the cell holding a place,
    // which the lines above then settle.
    double m_perLength = 0.0;
    double m_slack = 0.0; // widens every walk over the cells against rounding
    std::vector<std::uint32_t> m_first; // per cell (row by row), then the end
    std::vector<Id> m_listed;
    // Stamps of the last query per segment, to give each segment once.
    mutable std::vector<std::uint32_t> m_seen;
    mutable std::uint32_t m_stamp = 0;
};

} // namespace cad::geom
