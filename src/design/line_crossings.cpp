/*
 * Finds pairs of lines that cross in plan away from their ends, and how their pipes lie there.
 * lineCrossings puts each line's plan box into a spatial index, asks it for the lines whose boxes
 * overlap each line's own, and intersects the two plan segments. crossingLevels then takes each
 * invert linearly along the line to the crossing point and compares it with the lower pipe's
 * crown.
 */
#include "design/line_crossings.h"

#include "model/rows.h"
#include "platform/cad/geometry/intersect.h"
#include "platform/cad/geometry/spatial_index.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

constexpr double kJoin = 0.1; // drawing units, in x and in y: ends within it join

cad::geom::Segment planOf(const model::SewerLine& l)
{
    return {{l.X1, l.Y1, 0.0}, {l.X2, l.Y2, 0.0}};
}

bool atEnd(const cad::Point& p, const cad::geom::Segment& s)
{
    const auto near = [&p](const cad::Point& q) {
        // A square of side 2 x kJoin around the end, not a circle.
        return std::abs(p.x - q.x) < kJoin && std::abs(p.y - q.y) < kJoin;
    };
    return near(s.a) || near(s.b);
}

// The line's invert at p on it (m).
double invertAt(const model::SewerLine& l, const cad::Point& p)
{
    const double length = std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
    // Fraction of the plan length from the start. Example: a 10 m line, point 4 m along, InvUp
    // 100, InvDown 99 gives 99.6. A zero-length line takes InvUp.
    const double along = length > 0.0 ? std::hypot(p.x - l.X1, p.y - l.Y1) / length : 0.0;
    return static_cast<double>(l.InvUp) + (static_cast<double>(l.InvDown) - l.InvUp) * along;
}

} // namespace

std::vector<LineCrossing> lineCrossings(const model::Tables& t, std::int32_t nL)
{
    cad::geom::SpatialIndex index;
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        index.insert(static_cast<cad::geom::SpatialIndex::Id>(i),
                     {std::min(l.X1, l.X2), std::min(l.Y1, l.Y2), std::max(l.X1, l.X2),
                      std::max(l.Y1, l.Y2)});
    }
    std::vector<LineCrossing> found;
    for (std::int32_t i = 1; i <= nL; ++i) {
        const cad::geom::Segment own = planOf(model::row(t.Lines, i));
        for (const auto id :
             index.query(index.boxOf(static_cast<cad::geom::SpatialIndex::Id>(i)))) {
            const auto j = static_cast<std::int32_t>(id);
            // Skips the line itself and the mirrored pair, so each crossing is kept once, with the
            // lower number in `line`.
            if (j <= i)
                continue;
            const cad::geom::Segment theirs = planOf(model::row(t.Lines, j));
            const std::vector<cad::Point> at = cad::geom::intersectWith(own, theirs);
            // No point or several (lines along one another) are skipped, as is a point near an
            // end, where lines join.
            if (at.size() == 1 && !atEnd(at.front(), own) && !atEnd(at.front(), theirs))
                found.push_back({i, j, at.front()});
        }
    }
    return found;
}

std::optional<CrossingLevels> crossingLevels(const model::Tables& t, const LineCrossing& c)
{
    const model::SewerLine& a = model::row(t.Lines, c.line);
    const model::SewerLine& b = model::row(t.Lines, c.other);
    if (!(a.Dia > 0.0F) || !(b.Dia > 0.0F))
        return std::nullopt;
    const double ia = invertAt(a, c.at);
    const double ib = invertAt(b, c.at);
    // Example: ia 99.6 with Dia 300 and ib 99.8 gives crown 99.9, clash 0.1 and apart 0.2. With
    // equal inverts, b's crown is used.
    const double lowerCrown = ia < ib ? ia + a.Dia / 1000.0 : ib + b.Dia / 1000.0;
    return CrossingLevels{std::abs(ia - ib), lowerCrown - std::max(ia, ib)};
}

} // namespace design
