// The ends of a run's zone sides: where the sides lie (an index of them by
// place), which ends no other side of the same entity continues, the joining
// of an end lying short of another's end, and what an end left open stops
// short of; and which sides are one side drawn twice.
#pragma once

#include "platform/cad/geometry/spatial_index.h"
#include "site/zone_messages.h"
#include "site/zone_sides.h"

#include <string>
#include <vector>

namespace site {

// Whether the side from cs to ce is the side from s to e drawn again: its
// ends within 0.1 of those ends, in x and in y, either way round.
bool sameSide(const cad::Point& s, const cad::Point& e, const cad::Point& cs, const cad::Point& ce);

// The sides of a run that are not set aside, by place.
class SideIndex {
public:
    explicit SideIndex(const ZoneSides& sides);
    // The sides whose boxes reach within `pad` of side i's box, i included,
    // in order.
    std::vector<std::size_t> around(std::size_t i, double pad) const;
    // The sides passing within `half` of `at` in x and in y, in order.
    std::vector<std::size_t> near(const cad::Point& at, double half) const;

private:
    const ZoneSides& m_sides;
    cad::geom::SpatialIndex m_index;
};

// An end of a side: its start (`atStart`) or its end.
struct SideEnd {
    std::size_t side = 0;
    bool atStart = true;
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
// last goes there). An end another free end was moved onto stays.
void joinEnds(ZoneSides& sides);

// Whether `end` meets an end of another side (not set aside) exactly.
bool joined(const ZoneSides& sides, const SideIndex& index, const SideEnd& end);

// What the open end `end` stops short of: the nearest side within 5 that is
// neither set aside nor a copy of its own side, the sides of its own entity
// within 5 of it along the entity left out, described as `sides` tells.
OpenEnd openEnd(const ZoneSides& sides, const SideIndex& index, const SideEnd& end);

} // namespace site
