#include "platform/cad/geometry/segment_grid.h"

#include "platform/cad/geometry/box.h"

#include <algorithm>
#include <cmath>

namespace cad::geom {

namespace {

// Cells per segment over the extent, and cells a segment is listed in on
// average at most: long segments (the spikes of a star) make the cells
// larger rather than fill memory.
constexpr double kCellsPerSegment = 2.0;
constexpr double kMostListings = 16.0;
// So few segments are listed in one cell, which costs less than cells.
constexpr std::size_t kFewSegments = 16;
// Slack of the walks over the cells, against the rounding of the clipped
// ends: a ten-millionth of a cell and ten thousand times the coordinates'
// last place.
constexpr double kCellSlack = 1e-7;
constexpr double kMagnitudeSlack = 1e-12;

double cellSize(const std::vector<Segment>& segments, const Box& box)
{
    const auto n = static_cast<double>(segments.size());
    double length = 0.0;
    for (const Segment& s : segments)
        length += std::fabs(s.b.x - s.a.x) + std::fabs(s.b.y - s.a.y);
    const double w = box.maxX - box.minX;
    const double h = box.maxY - box.minY;
    const double larger = std::max(w, h);
    if (larger <= 0.0)
        return 1.0;
    if (segments.size() <= kFewSegments)
        return 2.0 * larger;
    // A flat extent (segments along one line) is as wide as a segment is long
    // on average.
    const double floor = larger / (n + 1.0);
    const double byArea = std::sqrt(std::max(w, floor) * std::max(h, floor) / (kCellsPerSegment * n));
    return std::max({byArea, length / (kMostListings * n), larger * 1e-9});
}

std::vector<double> lines(double from, double to, double size)
{
    std::vector<double> out{from};
    while (out.back() <= to)
        out.push_back(from + size * static_cast<double>(out.size()));
    return out;
}

} // namespace

SegmentGrid::SegmentGrid(const std::vector<Segment>& segments, double pad) : m_pad(pad)
{
    Box box;
    for (const Segment& s : segments) {
        include(box, s.a);
        include(box, s.b);
    }
    if (isEmpty(box))
        box = Box{0, 0, 0, 0};
    const double size = cellSize(segments, box);
    const double magnitude = std::max(
        {std::fabs(box.minX), std::fabs(box.maxX), std::fabs(box.minY), std::fabs(box.maxY)});
    m_slack = kCellSlack * size + kMagnitudeSlack * magnitude;
    // A margin round the segments, so that every one lies strictly inside.
    const double margin = 2 * m_slack + pad + size * 0.5;
    m_perLength = 1.0 / size;
    m_colX = lines(box.minX - margin, box.maxX + margin, size);
    m_rowY = lines(box.minY - margin, box.maxY + margin, size);

    const auto cellCount = static_cast<std::size_t>(cols()) * static_cast<std::size_t>(rows());
    std::vector<std::uint32_t> count(cellCount + 1, 0);
    for (const Segment& s : segments)
        cellsAlong(s.a, s.b, pad, [&](std::size_t c) { ++count[c]; });
    m_first.assign(cellCount + 1, 0);
    for (std::size_t c = 0; c < cellCount; ++c)
        m_first[c + 1] = m_first[c] + count[c];
    m_listed.resize(m_first.back());
    std::vector<std::uint32_t> next(m_first.begin(), m_first.end() - 1);
    for (std::size_t i = 0; i < segments.size(); ++i)
        cellsAlong(segments[i].a, segments[i].b, pad,
                   [&](std::size_t c) { m_listed[next[c]++] = static_cast<Id>(i); });
    m_seen.assign(segments.size(), 0);
}

namespace {

// The place of `v` among the grid's `lines` (lines[k] <= v < lines[k + 1]),
// brought within the grid: first guessed from the cells per unit of length,
// then settled by the lines themselves.
int placeAmong(const std::vector<double>& lines, double v, double perLength)
{
    const int last = static_cast<int>(lines.size()) - 2;
    const double guess = (v - lines[0]) * perLength;
    int k = !(guess > 0.0) ? 0 : guess >= last ? last : static_cast<int>(guess);
    while (k > 0 && v < lines[static_cast<std::size_t>(k)])
        --k;
    while (k < last && v >= lines[static_cast<std::size_t>(k) + 1])
        ++k;
    return k;
}

} // namespace

int SegmentGrid::colOf(double x) const { return placeAmong(m_colX, x, m_perLength); }

int SegmentGrid::rowOf(double y) const { return placeAmong(m_rowY, y, m_perLength); }

std::span<const SegmentGrid::Id> SegmentGrid::cell(int col, int row) const
{
    const std::size_t c = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols())
                          + static_cast<std::size_t>(col);
    return {m_listed.data() + m_first[c], m_listed.data() + m_first[c + 1]};
}

template <typename Each>
void SegmentGrid::cellsAlong(const Point& a, const Point& b, double pad, Each&& each) const
{
    const double reach = pad + m_slack;
    const double low = std::min(a.y, b.y) - reach;
    const double high = std::max(a.y, b.y) + reach;
    if (high < m_rowY.front() || low > m_rowY.back())
        return;
    const double dy = b.y - a.y;
    const std::size_t width = static_cast<std::size_t>(cols());
    for (int r = rowOf(low), last = rowOf(high); r <= last; ++r) {
        // The part of the stretch within the row's band, widened.
        double t0 = 0.0;
        double t1 = 1.0;
        if (dy != 0.0) {
            const double u0 = (rowY(r) - reach - a.y) / dy;
            const double u1 = (rowY(r + 1) + reach - a.y) / dy;
            t0 = std::max(0.0, std::min(u0, u1));
            t1 = std::min(1.0, std::max(u0, u1));
            if (t0 > t1)
                continue;
        }
        const double x0 = a.x + t0 * (b.x - a.x);
        const double x1 = a.x + t1 * (b.x - a.x);
        const double left = std::min(x0, x1) - reach;
        const double right = std::max(x0, x1) + reach;
        if (right < m_colX.front() || left > m_colX.back())
            continue;
        const std::size_t row = static_cast<std::size_t>(r) * width;
        for (int c = colOf(left), end = colOf(right); c <= end; ++c)
            each(row + static_cast<std::size_t>(c));
    }
}

template <typename Each> void SegmentGrid::cellsIn(const Box& box, Each&& each) const
{
    if (isEmpty(box) || box.maxX < m_colX.front() || box.minX > m_colX.back()
        || box.maxY < m_rowY.front() || box.minY > m_rowY.back())
        return;
    const std::size_t width = static_cast<std::size_t>(cols());
    const int c0 = colOf(box.minX - m_slack);
    const int c1 = colOf(box.maxX + m_slack);
    for (int r = rowOf(box.minY - m_slack), last = rowOf(box.maxY + m_slack); r <= last; ++r)
        for (int c = c0; c <= c1; ++c)
            each(static_cast<std::size_t>(r) * width + static_cast<std::size_t>(c));
}

std::vector<SegmentGrid::Id> SegmentGrid::collect(const std::vector<std::uint32_t>& cells) const
{
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    std::vector<Id> out;
    for (const std::uint32_t c : cells)
        for (std::uint32_t k = m_first[c]; k < m_first[c + 1]; ++k) {
            const Id id = m_listed[k];
            if (m_seen[id] != m_stamp) {
                m_seen[id] = m_stamp;
                out.push_back(id);
            }
        }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<SegmentGrid::Id> SegmentGrid::inBox(const Box& box) const
{
    std::vector<std::uint32_t> cells;
    cellsIn(box, [&](std::size_t c) { cells.push_back(static_cast<std::uint32_t>(c)); });
    return collect(cells);
}

std::vector<SegmentGrid::Id> SegmentGrid::along(const Point& a, const Point& b, double pad) const
{
    std::vector<std::uint32_t> cells;
    cellsAlong(a, b, pad, [&](std::size_t c) { cells.push_back(static_cast<std::uint32_t>(c)); });
    return collect(cells);
}

} // namespace cad::geom
