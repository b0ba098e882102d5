// The ends of a run's zone sides: where the sides lie (an index of them by
// place), which ends no other side of the same entity continues, the joining
// of an end lying short of another's end, and what an end left open stops
// short of; and which sides are one side drawn twice.
#pragma once

#include "platform/cad/geometry/segment_grid.h"
#include "platform/cad/geometry/stop.h"
#include "site/zone_messages.h"
#include "site/zone_sides.h"

#include <cstdint>
#include <span>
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
// The place of an end among the ends of all sides: two per side, the start
// first.
inline std::size_t endIndex(const SideEnd& e) { return 2 * e.side + (e.atStart ? 0 : 1); }

// The ends of the sides not set aside, by the square of kJoinEnds they lie
// in: each square's ends in the order of the sides, the start before the
// end, then those moved into it in the order they were moved.
class EndGrid {
public:
    explicit EndGrid(const ZoneSides& sides);
    // The sides with an end less than `half` (at most kJoinEnds) from `at`
    // in x and in y, in order.
    std::vector<std::size_t> endingNear(const ZoneSides& sides, const cad::Point& at,
                                        double half) const;
    // The end goes from `from` to `to`.
    void move(const SideEnd& end, const cad::Point& from, const cad::Point& to);
    // The ends in the squares round p, square by square (by x, then by y):
    // every end within kJoinEnds of it in x and in y, and others.
    template <typename F> void around(const cad::Point& p, F&& each) const
    {
        const Cell at = cellOf(p);
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                const Cell c{at.first + dx, at.second + dy};
                if (const Range r = find(c); r.first < r.second)
                    for (std::size_t k = r.first; k < r.second; ++k)
                        if (m_dead[k] == 0)
                            each(m_ends[k]);
                if (const auto moved = m_moved.find(c); moved != m_moved.end())
                    for (const SideEnd& end : moved->second)
                        each(end);
            }
    }

private:
    using Cell = std::pair<long long, long long>;
    using Range = std::pair<std::size_t, std::size_t>; // into m_ends
    struct Hash {
        std::size_t operator()(const Cell& c) const;
    };
    static Cell cellOf(const cad::Point& p);
    Range find(const Cell& c) const;

    // The ends tile by tile (a tile: kTile by kTile squares), in a tile
    // square by square, in a square in their order; with the place of each
    // one's square in its tile. A search near a point meets the tile of the
    // search before it, most of the time: what it reads lies together.
    static constexpr long long kTile = 16;
    static Cell tileOf(const Cell& c);
    static std::uint8_t placeInTile(const Cell& c);
    std::vector<SideEnd> m_ends;
    std::vector<std::uint8_t> m_places;
    std::vector<char> m_dead;
    // Open addressing from a tile to its entries; no entries: a free slot.
    struct Slot {
        Cell tile;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    // The slot holding the tile, else the free slot where the probe for it
    // stops; slotFor takes that one for the tile.
    std::size_t slotOf(const Cell& tile) const;
    Slot* slotFor(const Cell& tile);
    std::vector<Slot> m_slots;
    std::unordered_map<Cell, std::vector<SideEnd>, Hash> m_moved;
};

// The sides of a run that were not set aside when it was made, by place: a
// grid of them, so that a search near a point costs the sides near it
// however long and slanted the others are.
class SideIndex {
public:
    explicit SideIndex(const ZoneSides& sides);
    // The sides that pass within `half` of `at` in x and in y, and some
    // others whose boxes reach that far; in order.
    std::vector<std::size_t> near(const cad::Point& at, double half) const;

private:
    const ZoneSides& m_sides;
    std::vector<bool> m_in; // per side: indexed
    cad::geom::SegmentGrid m_grid;
};

// Per side not set aside, the sides not set aside that may meet it (touch or
// cross it), in order: every one that does and some that do not. `stop` is
// asked on the way (cad::geom::Stop).
class MeetingSides {
public:
    MeetingSides(const ZoneSides& sides, const cad::geom::Stop& stop);
    std::span<const std::uint32_t> of(std::size_t side) const
    {
        return {m_sides.data() + m_first[side], m_sides.data() + m_first[side + 1]};
    }

private:
    std::vector<std::uint32_t> m_first; // per side, into m_sides; then the end
    std::vector<std::uint32_t> m_sides;
};

cad::Point pointOf(const ZoneSides& sides, const SideEnd& end);

// The ends of the sides (not set aside) that no side of the same entity
// continues: a line's ends, an open polyline's first and last, an end beside
// a side set aside; in order of the sides, a start before its end.
std::vector<SideEnd> freeEnds(const ZoneSides& sides);

// Joins each free end that meets no end of another side to the nearest end
// of another side (not set aside) lying less than kJoinEnds from it in x and
// in y, or to the other free end of its own entity: the side's end is moved
// there (an open polyline closing on itself keeps its first vertex and its
// last goes there). An end another free end was moved onto stays. `stop` is
// asked end by end (cad::geom::Stop): the ends not reached stay as they are.
void joinEnds(ZoneSides& sides, const cad::geom::Stop& stop);

// Whether `end` meets an end of another side (not set aside) exactly.
bool joined(const ZoneSides& sides, const SideIndex& index, const SideEnd& end);

// What the open end `end` stops short of: the nearest side within 5 that is
// neither set aside nor a copy of its own side, the sides of its own entity
// within 5 of it along the entity left out, described as `sides` tells.
OpenEnd openEnd(const ZoneSides& sides, const SideIndex& index, const SideEnd& end);

} // namespace site
