#include "site/boundary_ends.h"

#include "site/zone_boundaries.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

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

// The ends of the sides by the square of kJoinEnds they lie in.
class EndGrid {
public:
    void add(const cad::Point& p, const SideEnd& end) { m_cells[cellOf(p)].push_back(end); }
    void remove(const cad::Point& p, const SideEnd& end)
    {
        std::vector<SideEnd>& cell = m_cells[cellOf(p)];
        std::erase_if(
            cell, [&](const SideEnd& e) { return e.side == end.side && e.atStart == end.atStart; });
    }
    // The ends in the squares round p.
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
    static Cell cellOf(const cad::Point& p)
    {
        return {static_cast<long long>(std::floor(p.x / kJoinEnds)),
                static_cast<long long>(std::floor(p.y / kJoinEnds))};
    }
    std::unordered_map<Cell, std::vector<SideEnd>, Hash> m_cells;
};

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

SideIndex::SideIndex(const ZoneSides& sides) : m_sides(sides)
{
    for (std::size_t i = 0; i < sides.sides.size(); ++i)
        if (!sides.aside[i])
            m_index.insert(static_cast<cad::geom::SpatialIndex::Id>(i), boxOf(sides.sides[i], 0));
}

std::vector<std::size_t> SideIndex::around(std::size_t i, double pad) const
{
    const auto ids = m_index.query(boxOf(m_sides.sides[i], pad));
    return {ids.begin(), ids.end()};
}

std::vector<std::size_t> SideIndex::near(const cad::Point& at, double half) const
{
    const auto ids = m_index.query({at.x - half, at.y - half, at.x + half, at.y + half});
    return {ids.begin(), ids.end()};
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
