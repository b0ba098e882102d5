#include "site/label_place.h"

#include "site/zone_polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace site {

namespace {

// Cells the search for the roomiest point looks at, at most: each costs a
// pass over the polygon's sides, so a polygon of many sides (a frame round
// thousands of zones) gets fewer, down to kFewestCells.
constexpr double kMostSideChecks = 5e6;
constexpr long kMostCells = 20000;
constexpr long kFewestCells = 500;
// Cells of the first grid over the polygon's extent, at most: a tenth of
// those the search may look at.
constexpr double kFirstCellsShare = 0.1;

double squaredDistance(const cad::Point& p, const cad::Point& a, const cad::Point& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t = 0.0;
    if (const double length2 = dx * dx + dy * dy; length2 > 0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x;
    const double ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

// The sides of a polygon and its holes with their boxes, widened by a
// millionth of the coordinates' size (at least a millionth of a unit), far
// more than the rounding of a distance: a side whose box lies farther from a
// point than the nearest side found so far is passed over, and the nearest
// distance stays the one a pass over every side finds.
struct Sides {
    struct Side {
        cad::Point a;
        cad::Point b;
        double minX, minY, maxX, maxY;
    };
    std::vector<Side> sides;

    Sides(const std::vector<cad::Point>& outer, const std::vector<std::vector<cad::Point>>& holes)
    {
        double size = 1.0;
        const auto add = [&](const std::vector<cad::Point>& ring) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const cad::Point& a = ring[i];
                const cad::Point& b = ring[i + 1 < ring.size() ? i + 1 : 0];
                sides.push_back({a, b, std::min(a.x, b.x), std::min(a.y, b.y),
                                 std::max(a.x, b.x), std::max(a.y, b.y)});
                size = std::max({size, std::fabs(a.x), std::fabs(a.y)});
            }
        };
        add(outer);
        for (const auto& hole : holes)
            add(hole);
        const double pad = size * 1e-6;
        for (Side& s : sides) {
            s.minX -= pad;
            s.minY -= pad;
            s.maxX += pad;
            s.maxY += pad;
        }
    }

    // The square of the distance from p to the nearest side.
    double nearest(const cad::Point& p) const
    {
        double best = std::numeric_limits<double>::infinity();
        for (const Side& s : sides) {
            const double dx = std::max({s.minX - p.x, 0.0, p.x - s.maxX});
            const double dy = std::max({s.minY - p.y, 0.0, p.y - s.maxY});
            if (dx * dx + dy * dy > best)
                continue;
            best = std::min(best, squaredDistance(p, s.a, s.b));
        }
        return best;
    }
};

double clearanceFrom(const Sides& sides, const std::vector<cad::Point>& outer,
                     const std::vector<std::vector<cad::Point>>& holes, const cad::Point& p)
{
    const double distance = std::sqrt(sides.nearest(p));
    return insideLeft(outer, holes, p) ? distance : -distance;
}

// A square cell of the search: its centre, half its side, the clearance at
// the centre and the most any point of the cell can have.
struct Cell {
    cad::Point at;
    double half = 0.0;
    double clearance = 0.0;
    double most = 0.0;
};

struct Search {
    const std::vector<cad::Point>& outer;
    const std::vector<std::vector<cad::Point>>& holes;
    Sides sides;

    Cell cell(double x, double y, double half) const
    {
        Cell c{{x, y, 0.0}, half, 0.0, 0.0};
        c.clearance = clearanceFrom(sides, outer, holes, c.at);
        c.most = c.clearance + half * std::sqrt(2.0);
        return c;
    }
};

// The centre of gravity of the closed polygon; its first vertex when it has
// no area.
cad::Point centroid(const std::vector<cad::Point>& ring)
{
    double twice = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    const cad::Point& o = ring.front();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const cad::Point& a = ring[i];
        const cad::Point& b = ring[(i + 1) % ring.size()];
        const double ax = a.x - o.x;
        const double ay = a.y - o.y;
        const double bx = b.x - o.x;
        const double by = b.y - o.y;
        const double f = ax * by - bx * ay;
        twice += f;
        cx += (ax + bx) * f;
        cy += (ay + by) * f;
    }
    if (twice == 0.0)
        return {o.x, o.y, 0.0};
    return {o.x + cx / (3 * twice), o.y + cy / (3 * twice), 0.0};
}

} // namespace

double clearance(const std::vector<cad::Point>& outer,
                 const std::vector<std::vector<cad::Point>>& holes, const cad::Point& p)
{
    return clearanceFrom(Sides(outer, holes), outer, holes, p);
}

Room roomiestPoint(const std::vector<cad::Point>& outer,
                   const std::vector<std::vector<cad::Point>>& holes, const cad::geom::Stop& stop)
{
    if (outer.empty())
        return {};
    cad::Point low = outer.front();
    cad::Point high = low;
    for (const cad::Point& p : outer) {
        low.x = std::min(low.x, p.x);
        low.y = std::min(low.y, p.y);
        high.x = std::max(high.x, p.x);
        high.y = std::max(high.y, p.y);
    }
    const double width = high.x - low.x;
    const double height = high.y - low.y;
    const Room none{{outer.front().x, outer.front().y, 0.0}, 0.0};
    if (width <= 0 || height <= 0)
        return none;
    std::size_t sides = outer.size();
    for (const auto& hole : holes)
        sides += hole.size();
    const long most = std::clamp(static_cast<long>(kMostSideChecks / static_cast<double>(sides)),
                                 kFewestCells, kMostCells);
    const double size =
        std::max(std::min(width, height), std::sqrt(width * height / (kFirstCellsShare * most)));
    const double precision = std::max(1e-3, std::max(width, height) / 1000);
    const Search search{outer, holes, Sides(outer, holes)};
    const auto fewerRoom = [](const Cell& a, const Cell& b) { return a.most < b.most; };
    std::priority_queue<Cell, std::vector<Cell>, decltype(fewerRoom)> cells(fewerRoom);
    // A cell costs a pass over the sides: the stop is asked at every one.
    cad::geom::StopAsk stopped(stop, 1);
    for (double x = low.x; x < high.x && !stopped(); x += size)
        for (double y = low.y; y < high.y && !stopped(); y += size)
            cells.push(search.cell(x + size / 2, y + size / 2, size / 2));
    const cad::Point middle = centroid(outer);
    Cell best = search.cell(middle.x, middle.y, 0.0);
    if (const Cell c = search.cell((low.x + high.x) / 2, (low.y + high.y) / 2, 0.0);
        c.clearance > best.clearance)
        best = c;
    for (long looked = 0; !cells.empty() && looked < most && !stopped(); ++looked) {
        const Cell c = cells.top();
        cells.pop();
        if (c.clearance > best.clearance)
            best = c;
        if (c.most - best.clearance <= precision)
            continue;
        const double half = c.half / 2;
        for (const double dx : {-half, half})
            for (const double dy : {-half, half})
                cells.push(search.cell(c.at.x + dx, c.at.y + dy, half));
    }
    if (best.clearance <= 0)
        return none;
    return {best.at, best.clearance};
}

Room labelPlace(const cad::Point& ref, const cad::Point& next, const cad::Point& prev,
                const std::vector<cad::Point>& outer,
                const std::vector<std::vector<cad::Point>>& holes, double room,
                const cad::geom::Stop& stop)
{
    const Room near{labelPoint(ref, next, prev), 0.0};
    const double at = clearance(outer, holes, near.at);
    if (at >= room)
        return {near.at, at};
    const Room roomiest = roomiestPoint(outer, holes, stop);
    return roomiest.clearance > at ? roomiest : Room{near.at, at};
}

} // namespace site
