// Meeting line ends. Two ends meet when their x and their y each differ by
// less than 0.1 drawing units, the differences taken in double precision and
// compared as single-precision numbers (a difference of exactly 0.1 does not
// meet). PointGrid hashes points on a grid of cells wider than that
// tolerance, so the points that can meet a given one lie in the cells around
// it; the exact test decides among them.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace network {

inline bool pointsMeet(double xa, double ya, double xb, double yb)
{
    return static_cast<float>(std::abs(xa - xb)) < 0.1F
           && static_cast<float>(std::abs(ya - yb)) < 0.1F;
}

class PointGrid {
public:
    // Indexes the points with ids 1..count; pointOf(id) gives {x, y}.
    void build(std::int32_t count, const std::function<std::pair<double, double>(std::int32_t)>& pointOf);

    // Appends to `ids` every indexed point that may meet (x, y): all points of
    // the cells within the tolerance, and the points too far out for a cell.
    void near(double x, double y, std::vector<std::int32_t>& ids) const;

private:
    struct Cell {
        std::int64_t cx = 0;
        std::int64_t cy = 0;
        bool operator==(const Cell& o) const { return cx == o.cx && cy == o.cy; }
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const
        {
            const auto a = static_cast<std::uint64_t>(c.cx) * 0x9E3779B97F4A7C15ULL;
            const auto b = static_cast<std::uint64_t>(c.cy) * 0xC2B2AE3D27D4EB4FULL;
            return static_cast<std::size_t>(a ^ (b >> 1) ^ (b << 7));
        }
    };
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    std::unordered_map<Cell, Range, CellHash> m_cells;
    std::vector<std::int32_t> m_ids;   // ids grouped by cell
    std::vector<std::int32_t> m_stray; // ids of points that have no cell
};

} // namespace network
