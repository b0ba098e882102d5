#include "site/boundary_ends.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/meeting_pairs.h"
#include "site/zone_boundaries.h"

#include <algorithm>
#include <cmath>

namespace site {

namespace {

constexpr double kGapSearch = 5.0; // how far the log looks for the side an open end stops short of

cad::geom::Box boxOf(const Side& s, double pad)
{
    return {std::min(s.a.x, s.b.x) - pad, std::min(s.a.y, s.b.y) - pad,
            std::max(s.a.x, s.b.x) + pad, std::max(s.a.y, s.b.y) + pad};
}

// The distance from p to the side from a to b, and the nearest point on it.
double distanceTo(const cad::Point& p, const cad::Point& a, const cad::Point& b, cad::Point& at)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    at = {a.x + t * dx, a.y + t * dy, 0.0};
    return std::hypot(at.x - p.x, at.y - p.y);
}

cad::Point& pointAt(ZoneSides& sides, const SideEnd& end)
{
    return end.atStart ? sides.sides[end.side].a : sides.sides[end.side].b;
}

} // namespace

bool sameSide(const cad::Point& s, const cad::Point& e, const cad::Point& cs, const cad::Point& ce)
{
    return (near(s, cs, kSameLine) && near(e, ce, kSameLine))
           || (near(e, cs, kSameLine) && near(s, ce, kSameLine));
}

void EndGrid::add(const cad::Point& p, const SideEnd& end) { m_cells[cellOf(p)].push_back(end); }

void EndGrid::remove(const cad::Point& p, const SideEnd& end)
{
    std::vector<SideEnd>& cell = m_cells[cellOf(p)];
    std::erase_if(cell,
                  [&](const SideEnd& e) { return e.side == end.side && e.atStart == end.atStart; });
}

EndGrid::Cell EndGrid::cellOf(const cad::Point& p)
{
    return {static_cast<long long>(std::floor(p.x / kJoinEnds)),
            static_cast<long long>(std::floor(p.y / kJoinEnds))};
}

SideIndex::SideIndex(const ZoneSides& sides)
    : m_sides(sides), m_in(sides.sides.size(), false), m_grid([&] {
          std::vector<cad::geom::Segment> segments;
          for (const Side& side : sides.sides)
              segments.push_back({side.a, side.b});
          return cad::geom::SegmentGrid(segments);
      }())
{
    for (std::size_t i = 0; i < sides.sides.size(); ++i) {
        if (sides.aside[i])
            continue;
        m_in[i] = true;
        m_ends.add(sides.sides[i].a, {i, true});
        m_ends.add(sides.sides[i].b, {i, false});
    }
}

std::vector<std::size_t> SideIndex::near(const cad::Point& at, double half) const
{
    const cad::geom::Box window{at.x - half, at.y - half, at.x + half, at.y + half};
    std::vector<std::size_t> out;
    for (const auto i : m_grid.inBox(window))
        if (m_in[i] && cad::geom::overlaps(boxOf(m_sides.sides[i], 0), window))
            out.push_back(i);
    return out;
}

std::vector<std::size_t> SideIndex::endingNear(const cad::Point& at, double half) const
{
    std::vector<std::size_t> out;
    m_ends.around(at, [&](const SideEnd& e) {
        if (site::near(pointOf(m_sides, e), at, half))
            out.push_back(e.side);
    });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<std::vector<std::size_t>> meetingSides(const ZoneSides& sides)
{
    std::vector<cad::geom::Segment> segments;
    std::vector<std::size_t> of; // the side of each segment
    double far = 0.0;
    for (std::size_t i = 0; i < sides.sides.size(); ++i) {
        if (sides.aside[i])
            continue;
        const Side& s = sides.sides[i];
        segments.push_back({s.a, s.b});
        of.push_back(i);
        far = std::max({far, std::fabs(s.a.x), std::fabs(s.a.y), std::fabs(s.b.x),
                        std::fabs(s.b.y), lengthOf(s)});
    }
    // Farther than any rounding of the intersection of two sides.
    const double reach = 1e-9 * (1.0 + far);
    std::vector<std::vector<std::size_t>> out(sides.sides.size());
    for (const auto& [a, b] : cad::geom::meetingPairs(segments, reach)) {
        out[of[a]].push_back(of[b]);
        out[of[b]].push_back(of[a]);
    }
    for (std::vector<std::size_t>& list : out)
        std::sort(list.begin(), list.end());
    return out;
}

cad::Point pointOf(const ZoneSides& sides, const SideEnd& end)
{
    return end.atStart ? sides.sides[end.side].a : sides.sides[end.side].b;
}

std::vector<SideEnd> freeEnds(const ZoneSides& sides)
{
    std::vector<SideEnd> out;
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

void joinEnds(ZoneSides& sides)
{
    const std::vector<SideEnd> free = freeEnds(sides);
    EndGrid grid;
    for (std::size_t i = 0; i < sides.sides.size(); ++i)
        if (!sides.aside[i]) {
            grid.add(sides.sides[i].a, {i, true});
            grid.add(sides.sides[i].b, {i, false});
        }
    // Per end (2 per side, the start first): free, and done (joined or tried).
    const auto slot = [](const SideEnd& e) { return 2 * e.side + (e.atStart ? 0 : 1); };
    std::vector<char> isFree(2 * sides.sides.size(), 0);
    std::vector<char> done(2 * sides.sides.size(), 0);
    for (const SideEnd& e : free)
        isFree[slot(e)] = 1;
    for (const SideEnd& end : free) {
        if (done[slot(end)] != 0)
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
            if (sides.sides[other.side].source == source && isFree[slot(other)] == 0)
                return;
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
        done[slot(end)] = 1;
        if (met || !nearest)
            continue;
        // An open polyline closing on itself keeps its first vertex: its last
        // one goes there.
        const bool closing = sides.sides[nearest->side].source == source && end.atStart;
        const SideEnd moved = closing ? *nearest : end;
        const cad::Point from = pointOf(sides, moved);
        const cad::Point to = closing ? at : pointOf(sides, *nearest);
        grid.remove(from, moved);
        pointAt(sides, moved) = to;
        grid.add(to, moved);
        if (isFree[slot(*nearest)] != 0)
            done[slot(*nearest)] = 1;
    }
}

bool joined(const ZoneSides& sides, const SideIndex& index, const SideEnd& end)
{
    const cad::Point at = pointOf(sides, end);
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
        out.toEnd = meets(at, other.a) || meets(at, other.b);
        out.at = at;
    }
    return out;
}

} // namespace site
