// Meeting line ends. Two ends meet when their x and their y each differ by
// less than 0.1 drawing units, the differences taken in double precision and
// compared as single-precision numbers (a difference of exactly 0.1 does not
// meet). PointGrid hashes points on a grid of cells: each point is entered in
// every cell that its tolerance square touches, so the points that can meet
// a given one are all entered in the one cell that holds it; the exact test
// decides among them.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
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
    // Indexes the points with ids 1..count; pointOf(id) gives {x, y}. Points
    // that are not finite meet nothing and are left out. `stopped`, when
    // given, is asked every few thousand points (the build of a large
    // drawing's grid is one of the longer steps of a command); when it
    // answers true the build ends at once, the grid left empty, and the
    // result is false.
    bool build(std::int32_t count,
               const std::function<std::pair<double, double>(std::int32_t)>& pointOf,
               const std::function<bool()>& stopped = {});

    // Appends to `ids` every indexed point that may meet (x, y): the points
    // entered in its cell and the points too far out for a cell.
    void near(double x, double y, std::vector<std::int32_t>& ids) const;

private:
    struct Slot {
        std::int64_t cx = 0;
        std::int64_t cy = 0;
        std::uint32_t begin = 0; // range of m_ids; begin == end: free slot
        std::uint32_t end = 0;
    };
    // The grid left empty by a build that was stopped: false.
    bool stoppedEmpty();
    // While building: the slot of a cell, taken when the cell is new (a slot
    // in use counts its ids in `end` then).
    std::size_t slotFor(std::int64_t cx, std::int64_t cy);
    const Slot* find(std::int64_t cx, std::int64_t cy) const;

    std::vector<Slot> m_slots;         // open addressing, size a power of two
    std::vector<std::int32_t> m_ids;   // ids grouped by cell
    std::vector<std::int32_t> m_stray; // ids of points too far out for a cell
};

} // namespace network
