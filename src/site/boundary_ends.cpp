/*
 * Indexes the ends and sides of a run's zone sides by place and uses those indexes to join ends
 * that stop just short of one another and to describe ends left open. EndGrid sorts the ends of
 * sides not set aside into squares of kJoinEnds. The squares are grouped into tiles of kTile by
 * kTile squares, found through an open-addressed table over one flat array. A moved end is marked
 * dead in that array and listed again under its new square, so joinEnds can keep searching while
 * it moves ends. SideIndex and MeetingSides answer which sides lie near a point or may meet a
 * side; SideIndex's grid keeps the sides where they lay when it was built. joinEnds walks freeEnds
 * in order, and joined and openEnd then read the result through a SideIndex.
 */
#include "site/boundary_ends.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/meeting_pairs.h"
#include "site/zone_boundaries.h"

#include <algorithm>
#include <cmath>

namespace site {

namespace {

// Also bounds openEnd's walk along the end's own entity and is its starting best, so only sides
// strictly closer than this are reported.
constexpr double kGapSearch = 5.0; // how far the log looks for the side an open end stops short of

// near passes pad 0, so this is the side's own bounding box, tested against the search window.
cad::geom::Box boxOf(const Side& s, double pad)
{
    return {std::min(s.a.x, s.b.x) - pad, std::min(s.a.y, s.b.y) - pad,
            std::max(s.a.x, s.b.x) + pad, std::max(s.a.y, s.b.y) + pad};
}

// The distance from p to the side from a to b, and the nearest point on it.
double distanceTo(const cad::Point& p, const cad::Point& a, const cad::Point& b, cad::Point& at)
{
    // t is p's projection onto the side as a fraction of its length, clamped so the nearest point
    // stays on it; a side of no length gives a. Example: a=(0,0), b=(10,0), p=(12,3):
    // t=120/100=1.2, clamped to 1, so at=(10,0) and the distance is hypot(2,3)≈3.61.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    at = {a.x + t * dx, a.y + t * dy, 0.0};
    return std::hypot(at.x - p.x, at.y - p.y);
}

// Unlike pointOf, this returns a reference, so joinEnds writes the moved point into the side
// itself.
cad::Point& pointAt(ZoneSides& sides, const SideEnd& end)
{
    return end.atStart ? sides.sides[end.side].a : sides.sides[end.side].b;
}

} // namespace

// Either way round: s may match ce and e match cs.
bool sameSide(const cad::Point& s, const cad::Point& e, const cad::Point& cs, const cad::Point& ce)
{
    return (near(s, cs, kSameLine) && near(e, ce, kSameLine))
           || (near(e, cs, kSameLine) && near(s, ce, kSameLine));
}

std::size_t EndGrid::Hash::operator()(const Cell& c) const
{
    // splitmix64's finaliser over both coordinates.
    std::uint64_t h = static_cast<std::uint64_t>(c.first) * 0x9E3779B97F4A7C15ULL
                      ^ static_cast<std::uint64_t>(c.second);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

// Only sides not set aside give ends, two each, in side order with the start first; that order is
// what each square keeps.
EndGrid::EndGrid(const ZoneSides& sides)
{
    std::vector<SideEnd> ends;
    for (std::size_t i = 0; i < sides.sides.size(); ++i)
        if (!sides.aside[i]) {
            ends.push_back({i, true});
            ends.push_back({i, false});
        }
    // Each end's tile, counted; then the ends laid out tile by tile in
    // their order, and each tile's put in order of their squares.
    std::size_t capacity = 16;
    // The slot count stays a power of two, which slotOf's mask needs. Example: 1000 ends:
    // 16*16=256 and 32*16=512 fall short, so 64 slots.
    while (capacity * kTile < ends.size())
        capacity *= 2;
    m_slots.resize(capacity);
    std::size_t used = 0;
    std::vector<Cell> cells;
    cells.reserve(ends.size());
    // The ends of a side and of the next mostly lie in one tile: the tile
    // of the end before is taken without a search.
    Slot* before = nullptr;
    for (const SideEnd& e : ends) {
        cells.push_back(cellOf(pointOf(sides, e)));
        const Cell tile = tileOf(cells.back());
        // Consecutive ends in one tile add to the slot already found, with no probe.
        if (before != nullptr && before->tile == tile) {
            ++before->count;
            continue;
        }
        before = slotFor(tile);
        // Growth when a new tile makes the table more than seven tenths full: with 64 slots the
        // 45th tile does it (450 > 448). Rehashing moves the slots, so `before` no longer points
        // at a live slot and is cleared.
        if (before->count++ == 0 && ++used * 10 > m_slots.size() * 7) {
            // Fuller than seven tenths: twice the room.
            std::vector<Slot> old(2 * m_slots.size());
            old.swap(m_slots);
            for (const Slot& o : old)
                if (o.count > 0)
                    *slotFor(o.tile) = o;
            before = nullptr;
        }
    }
    // Each tile's ends laid from its first place on, through a cursor of
    // its own: its count stays, so that a probe passes every slot taken and
    // stops only at a free one.
    std::uint32_t next = 0;
    // A running sum in table order gives each tile one contiguous range of m_ends; free slots add
    // nothing.
    for (Slot& slot : m_slots) {
        slot.first = next;
        next += slot.count;
    }
    m_ends.resize(ends.size());
    m_places.resize(ends.size());
    std::vector<std::uint32_t> cursor(m_slots.size(), 0);
    std::size_t at = 0;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const Cell tile = tileOf(cells[k]);
        // Reuses the slot of the end before when its tile is the same, as in the counting pass.
        if (k == 0 || m_slots[at].tile != tile)
            at = slotOf(tile);
        const std::size_t place = m_slots[at].first + cursor[at]++;
        m_ends[place] = ends[k];
        m_places[place] = placeInTile(cells[k]);
    }
    // Within a tile, square by square, each square's ends in their order.
    std::vector<std::uint32_t> order;
    std::vector<SideEnd> laid;
    // The stable sort by square keeps each square's ends in side order. Sorting m_places on its
    // own afterwards gives the same order, which find's equal_range needs.
    for (const Slot& s : m_slots) {
        if (s.count < 2)
            continue;
        order.resize(s.count);
        for (std::uint32_t k = 0; k < s.count; ++k)
            order[k] = s.first + k;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return m_places[a] < m_places[b]; });
        laid.clear();
        for (const std::uint32_t k : order)
            laid.push_back(m_ends[k]);
        std::copy(laid.begin(), laid.end(), m_ends.begin() + s.first);
        std::sort(m_places.begin() + s.first, m_places.begin() + s.first + s.count);
    }
    // Every entry starts live; move marks the ones whose end has left.
    m_dead.assign(m_ends.size(), 0);
}

// A linear probe from the hash. It ends because growth keeps at least one slot free, and for an
// absent tile it stops at a free slot with count 0.
std::size_t EndGrid::slotOf(const Cell& tile) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t s = Hash()(tile) & mask;; s = (s + 1) & mask)
        if (m_slots[s].count == 0 || m_slots[s].tile == tile)
            return s;
}

EndGrid::Slot* EndGrid::slotFor(const Cell& tile)
{
    Slot& slot = m_slots[slotOf(tile)];
    slot.tile = tile;
    return &slot;
}

// The tile's places are sorted, so equal_range picks out the one square's entries, as indices into
// m_ends. Example: cell (17,-1) is in tile (1,-1) at place 1*16+15=31.
EndGrid::Range EndGrid::find(const Cell& c) const
{
    const Slot& slot = m_slots[slotOf(tileOf(c))];
    if (slot.count == 0)
        return {0, 0};
    const auto first = m_places.begin() + slot.first;
    const auto [low, high] = std::equal_range(first, first + slot.count, placeInTile(c));
    return {static_cast<std::size_t>(low - m_places.begin()),
            static_cast<std::size_t>(high - m_places.begin())};
}

// half is at most kJoinEnds, so the window spans at most two squares each way. Sorting and
// dropping repeats leaves each side once, though both its ends may fall inside.
std::vector<std::size_t> EndGrid::endingNear(const ZoneSides& sides, const cad::Point& at,
                                             double half) const
{
    std::vector<std::size_t> out;
    const auto take = [&](const SideEnd& e) {
        if (site::near(pointOf(sides, e), at, half))
            out.push_back(e.side);
    };
    // The squares the window round `at` overlaps, one to four of them.
    const Cell low = cellOf({at.x - half, at.y - half, 0.0});
    const Cell high = cellOf({at.x + half, at.y + half, 0.0});
    for (long long x = low.first; x <= high.first; ++x)
        for (long long y = low.second; y <= high.second; ++y) {
            const Cell c{x, y};
            const Range r = find(c);
            for (std::size_t k = r.first; k < r.second; ++k)
                if (m_dead[k] == 0)
                    take(m_ends[k]);
            if (const auto moved = m_moved.find(c); moved != m_moved.end())
                for (const SideEnd& end : moved->second)
                    take(end);
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// `from` must be the end's current point: an end moved before is taken out of its moved list, and
// otherwise its first entry is marked dead. If neither is found at `from`, the end stays listed
// there as well.
void EndGrid::move(const SideEnd& end, const cad::Point& from, const cad::Point& to)
{
    const auto same = [&](const SideEnd& e) { return e.side == end.side && e.atStart == end.atStart; };
    const Cell was = cellOf(from);
    if (const auto moved = m_moved.find(was);
        moved != m_moved.end() && std::any_of(moved->second.begin(), moved->second.end(), same)) {
        std::erase_if(moved->second, same);
    } else {
        const Range r = find(was);
        for (std::size_t k = r.first; k < r.second; ++k)
            if (same(m_ends[k]))
                m_dead[k] = 1;
    }
    m_moved[cellOf(to)].push_back(end);
}

// floor, not truncation, so points just below 0 fall in square -1 rather than 0.
EndGrid::Cell EndGrid::cellOf(const cad::Point& p)
{
    return {static_cast<long long>(std::floor(p.x / kJoinEnds)),
            static_cast<long long>(std::floor(p.y / kJoinEnds))};
}

// Example: -1 goes to -1, -16 to -1 and -17 to -2, so each tile holds exactly kTile squares each
// way.
EndGrid::Cell EndGrid::tileOf(const Cell& c)
{
    // Rounded down, below 0 too.
    const auto down = [](long long v) { return v >= 0 ? v / kTile : -((-(v + 1)) / kTile) - 1; };
    return {down(c.first), down(c.second)};
}

std::uint8_t EndGrid::placeInTile(const Cell& c)
{
    const auto in = [](long long v) { return static_cast<unsigned>(((v % kTile) + kTile) % kTile); };
    return static_cast<std::uint8_t>(in(c.first) * kTile + in(c.second));
}

// The grid holds every side, set aside or not, so its segment indices are side indices; m_in
// filters them on the way out.
SideIndex::SideIndex(const ZoneSides& sides)
    : m_sides(sides), m_in(sides.sides.size(), false), m_grid([&] {
          std::vector<cad::geom::Segment> segments;
          for (const Side& side : sides.sides)
              segments.push_back({side.a, side.b});
          return cad::geom::SegmentGrid(segments);
      }())
{
    for (std::size_t i = 0; i < sides.sides.size(); ++i)
        m_in[i] = !sides.aside[i];
}

std::vector<std::size_t> SideIndex::near(const cad::Point& at, double half) const
{
    const cad::geom::Box window{at.x - half, at.y - half, at.x + half, at.y + half};
    std::vector<std::size_t> out;
    // The grid's candidates are narrowed to sides whose own box overlaps the window; a half of 0,
    // as joined passes, makes the window a point.
    for (const auto i : m_grid.inBox(window))
        if (m_in[i] && cad::geom::overlaps(boxOf(m_sides.sides[i], 0), window))
            out.push_back(i);
    return out;
}

// Only sides not set aside become segments; `of` maps each segment back to its side.
MeetingSides::MeetingSides(const ZoneSides& sides, const cad::geom::Stop& stop)
{
    std::vector<cad::geom::Segment> segments;
    std::vector<std::uint32_t> of; // the side of each segment
    double far = 0.0;
    for (std::size_t i = 0; i < sides.sides.size(); ++i) {
        if (sides.aside[i])
            continue;
        const Side& s = sides.sides[i];
        segments.push_back({s.a, s.b});
        of.push_back(static_cast<std::uint32_t>(i));
        far = std::max({far, std::fabs(s.a.x), std::fabs(s.a.y), std::fabs(s.b.x),
                        std::fabs(s.b.y), lengthOf(s)});
    }
    // Farther than any rounding of the intersection of two sides.
    const double reach = 1e-9 * (1.0 + far);
    // Each pair is stored both ways and sorted, so each side's partners lie together in ascending
    // order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> both;
    for (const auto& [a, b] : cad::geom::meetingPairs(segments, reach, stop)) {
        both.emplace_back(of[a], of[b]);
        both.emplace_back(of[b], of[a]);
    }
    std::sort(both.begin(), both.end());
    // Counts per side, shifted by one, then summed into starts. Example: pairs (0,2) and (1,2)
    // over three sides give counts [0,1,1,2], so m_first is [0,1,2,4] and side 2's partners are
    // m_sides[2..4] = 0,1.
    m_first.assign(sides.sides.size() + 1, 0);
    for (const auto& [side, other] : both)
        ++m_first[side + 1];
    for (std::size_t k = 1; k < m_first.size(); ++k)
        m_first[k] += m_first[k - 1];
    m_sides.reserve(both.size());
    for (const auto& [side, other] : both)
        m_sides.push_back(other);
}

cad::Point pointOf(const ZoneSides& sides, const SideEnd& end)
{
    return end.atStart ? sides.sides[end.side].a : sides.sides[end.side].b;
}

std::vector<SideEnd> freeEnds(const ZoneSides& sides)
{
    std::vector<SideEnd> out;
    // An end is free when its entity has no side next to it there, or that side is set aside.
    const auto continued = [&](std::optional<std::size_t> next) {
        return next && !sides.aside[*next];
    };
    for (std::size_t i = 0; i < sides.sides.size(); ++i) {
        if (sides.aside[i])
            continue;
        if (!continued(sides.before(i)))
            out.push_back({i, true});
        if (!continued(sides.after(i)))
            out.push_back({i, false});
    }
    return out;
}

void joinEnds(ZoneSides& sides, const cad::geom::Stop& stop)
{
    const std::vector<SideEnd> free = freeEnds(sides);
    if (free.empty())
        return;
    EndGrid grid(sides);
    // Per end (endIndex): free, and done (joined or tried).
    std::vector<char> isFree(2 * sides.sides.size(), 0);
    std::vector<char> done(2 * sides.sides.size(), 0);
    for (const SideEnd& e : free)
        isFree[endIndex(e)] = 1;
    cad::geom::StopAsk stopped(stop);
    for (const SideEnd& end : free) {
        if (stopped())
            return;
        // Skips an end that another free end was already moved onto, so the meeting point is not
        // moved again.
        if (done[endIndex(end)] != 0)
            continue;
        const cad::Point at = pointOf(sides, end);
        const std::uint32_t source = sides.sides[end.side].source;
        bool met = false;
        std::optional<SideEnd> nearest;
        double best = 0.0;
        grid.around(at, [&](const SideEnd& other) {
            if (other.side == end.side)
                return;
            const cad::Point q = pointOf(sides, other);
            // Its own entity's sides continue it; only its other free end
            // closes it.
            if (sides.sides[other.side].source == source && isFree[endIndex(other)] == 0)
                return;
            // An end that already meets another needs no join, however close a nearer candidate
            // may be.
            if (meets(q, at)) {
                met = true;
                return;
            }
            const double gap = std::hypot(q.x - at.x, q.y - at.y);
            if (near(q, at, kJoinEnds) && (!nearest || gap < best)) {
                nearest = other;
                best = gap;
            }
        });
        done[endIndex(end)] = 1;
        if (met || !nearest)
            continue;
        // An open polyline closing on itself keeps its first vertex: its last
        // one goes there.
        const bool closing = sides.sides[nearest->side].source == source && end.atStart;
        const SideEnd moved = closing ? *nearest : end;
        const cad::Point from = pointOf(sides, moved);
        const cad::Point to = closing ? at : pointOf(sides, *nearest);
        // The grid is moved before the point is written, while `from` still holds the old place.
        grid.move(moved, from, to);
        pointAt(sides, moved) = to;
        // Marks the target end as done, so a later pass does not move it off the point just joined
        // to it.
        if (isFree[endIndex(*nearest)] != 0)
            done[endIndex(*nearest)] = 1;
    }
}

bool joined(const ZoneSides& sides, const SideIndex& index, const SideEnd& end)
{
    const cad::Point at = pointOf(sides, end);
    // A zero window takes only the sides whose boxes contain the end; of those, only an exact end
    // meeting counts.
    for (const std::size_t j : index.near(at, 0.0)) {
        if (j == end.side)
            continue;
        const Side& s = sides.sides[j];
        if (meets(s.a, at) || meets(s.b, at))
            return true;
    }
    return false;
}

OpenEnd openEnd(const ZoneSides& sides, const SideIndex& index, const SideEnd& end)
{
    OpenEnd out;
    out.end = pointOf(sides, end);
    const Side& own = sides.sides[end.side];
    // The sides of its own entity next to the end.
    std::vector<std::size_t> close{end.side};
    double along = lengthOf(own);
    for (auto next = end.atStart ? sides.after(end.side) : sides.before(end.side);
         next && along < kGapSearch && *next != end.side;
         next = end.atStart ? sides.after(*next) : sides.before(*next)) {
        close.push_back(*next);
        along += lengthOf(sides.sides[*next]);
    }
    // If no side lies strictly within kGapSearch, out is returned with only `end` set.
    double best = kGapSearch;
    for (const std::size_t j : index.near(out.end, kGapSearch)) {
        const Side& other = sides.sides[j];
        if (std::find(close.begin(), close.end(), j) != close.end()
            || sameSide(own.a, own.b, other.a, other.b))
            continue;
        cad::Point at;
        const double gap = distanceTo(out.end, other.a, other.b, at);
        if (gap >= best)
            continue;
        best = gap;
        out.gap = gap;
        out.other = sides.kind(other.span);
        // toEnd tells whether the gap reaches one of the other side's ends rather than its middle.
        out.toEnd = meets(at, other.a) || meets(at, other.b);
        out.at = at;
    }
    return out;
}

} // namespace site
