// The ends of a run's zone sides: where the sides lie (an index of them by
// place), which ends no other side of the same entity continues, the joining
// of an end lying short of another's end, and what an end left open stops
// short of; and which sides are one side drawn twice.
#pragma once

#include "platform/cad/geometry/segment_grid.h"
#include "site/zone_messages.h"
#include "site/zone_sides.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace site {

// Whether the side from cs to ce is the side from s to e drawn again: its
// ends within 0.1 of those ends, in x and in y, either way round.
bool sameSide(const cad::Point& s, const cad::Point& e, const cad::Point& cs, const cad::Point& ce);

// An end of a side: its start (`atStart`) or its end.
struct SideEnd {
    std::size_t side = 0;
    bool atStart = true;
};

// The ends of sides by the square of kJoinEnds they lie in.
class EndGrid {
public:
    void add(const cad::Point& p, const SideEnd& end);
    void remove(const cad::Point& p, const SideEnd& end);
    // The ends in the squares round p: every end within kJoinEnds of it in x
    // and in y, and others.
    template <typename F> void around(const cad::Point& p, F&& each) const
    {
        const auto [cx, cy] = cellOf(p);
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy)
                if (const auto it = m_cells.find({cx + dx, cy + dy}); it != m_cells.end())
                    for (const SideEnd& e : it->second)
                        each(e);
    }

private:
    using Cell = std::pair<long long, long long>;
    struct Hash {
        std::size_t operator()(const Cell& c) const
        {
            return std::hash<long long>()(c.first) * 31 + std::hash<long long>()(c.second);
        }
    };
    static Cell cellOf(const cad::Point& p);
    std::unordered_map<Cell, std::vector<SideEnd>, Hash> m_cells;
};

// The sides of a run that were not set aside when it was made, by place: a
// grid of them, so that a search near a point costs the sides near it however
// long and slanted the others are, and their ends by place.
class SideIndex {
public:
    explicit SideIndex(const ZoneSides& sides);
    // The sides whose boxes reach within `half` of `at` in x and in y, in
    // order.
    std::vector<std::size_t> near(const cad::Point& at, double half) const;
    // The sides with an end less than `half` (at most kJoinEnds) from `at`
    // in x and in y, in order.
    std::vector<std::size_t> endingNear(const cad::Point& at, double half) const;

private:
    const ZoneSides& m_sides;
    std::vector<bool> m_in; // per side: indexed
    cad::geom::SegmentGrid m_grid;
    EndGrid m_ends;
};

// Per side not set aside, the sides not set aside that may meet it (touch or
// cross it), in order: every one that does and some that do not.
std::vector<std::vector<std::size_t>> meetingSides(const ZoneSides& sides);

cad::Point pointOf(const ZoneSides& sides, const SideEnd& end);

// The ends of the sides (not set aside) that no side of the same entity
// continues: a line's ends, an open polyline's first and last, an end beside
// a side set aside; in order of the sides, a start before its end.
std::vector<SideEnd> freeEnds(const ZoneSides& sides);

// Joins each free end that meets no end of another side to the nearest end
// of another side (not set aside) lying less than kJoinEnds from it in x and
// in y, or to the other free end of its own entity: the side's end is moved
// there (an open polyline closing on itself keeps its first vertex and its
// last goes there). An end another free end was moved onto stays.
void joinEnds(ZoneSides& sides);

// Whether `end` meets an end of another side (not set aside) exactly.
bool joined(const ZoneSides& sides, const SideIndex& index, const SideEnd& end);

// What the open end `end` stops short of: the nearest side within 5 that is
// neither set aside nor a copy of its own side, the sides of its own entity
// within 5 of it along the entity left out, described as `sides` tells.
OpenEnd openEnd(const ZoneSides& sides, const SideIndex& index, const SideEnd& end);

} // namespace site
