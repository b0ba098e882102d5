// The indexed polygon of the window-polygon selection against the plain walk
// over every side, on awkward outlines: spikes, combs, a spiral, holes cut
// in through a slit, outlines crossing and touching themselves, collinear
// runs, sides doubling back on themselves, projected coordinates. Points on
// vertices and sides, just off them, on the index's own grid lines, and
// scattered; spans along, across and near the sides.
#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/orientation.h"
#include "platform/cad/geometry/polygon_index.h"
#include "platform/cad/geometry/selection.h"
#include "platform/cad/geometry/text_box.h"

#include "support/outlines.h"
#include "support/random_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

namespace {

using namespace cad::geom;
using cad::Point;
using detail::V2;
using detail::Where;

constexpr double kPi = std::numbers::pi;

struct Outline {
    std::string name;
    std::vector<Point> points;
};

std::vector<Point> moved(std::vector<Point> points, double dx, double dy)
{
    for (Point& p : points)
        p = {p.x + dx, p.y + dy, 0};
    return points;
}

using testsupport::star;

std::vector<Point> comb(int teeth) { return testsupport::comb(teeth, 30); }

std::vector<Point> spiral(int steps, double turns)
{
    const auto at = [&](double angle, double offset) {
        const double r = 5 + 4 * angle / (2 * kPi) + offset;
        return Point{r * std::cos(angle), r * std::sin(angle), 0};
    };
    std::vector<Point> out;
    for (int k = 0; k < steps; ++k)
        out.push_back(at(2 * kPi * turns * k / (steps - 1), 1));
    for (int k = steps - 1; k >= 0; --k)
        out.push_back(at(2 * kPi * turns * k / (steps - 1), -1));
    return out;
}

// The outline with its vertices inside its extent moved onto the nearest
// lines of the index's grid, which stays the same: vertices and sides lying
// exactly on the lines the index counts crossings along.
std::vector<Point> onGridLines(std::vector<Point> points)
{
    const SegmentGrid grid(testsupport::closedSides(points));
    Box box;
    for (const Point& p : points)
        include(box, p);
    for (Point& p : points) {
        if (p.x == box.minX || p.x == box.maxX || p.y == box.minY || p.y == box.maxY)
            continue;
        const double x = grid.colX(grid.colOf(p.x));
        const double y = grid.rowY(grid.rowOf(p.y));
        p.x = x > box.minX ? x : p.x;
        p.y = y > box.minY ? y : p.y;
    }
    const SegmentGrid same(testsupport::closedSides(points));
    EXPECT_EQ(same.cols(), grid.cols());
    EXPECT_EQ(same.rowY(1), grid.rowY(1));
    return points;
}

const std::vector<Outline>& outlines()
{
    static const std::vector<Outline> all = [] {
        std::vector<Outline> o;
        o.push_back({"square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}});
        o.push_back({"star", star(40, 5, 12)});
        o.push_back({"comb", comb(30)});
        o.push_back({"spiral", spiral(200, 4)});
        // A square with a square hole cut in through a slit of no width.
        o.push_back({"keyhole",
                     {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 5, 0}, {3, 5, 0},
                      {3, 7, 0}, {7, 7, 0}, {7, 3, 0}, {3, 3, 0}, {3, 5, 0}, {0, 5, 0}}});
        o.push_back({"bow tie", {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}});
        o.push_back({"touching itself",
                     {{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0}}});
        // Collinear runs and a side doubling back over itself.
        o.push_back({"collinear runs",
                     {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0},
                      {4, 2, 0}, {4, 4, 0}, {2, 4, 0}, {2, 6, 0}, {2, 4, 0}, {0, 4, 0}}});
        o.push_back({"needles",
                     {{0, 0, 0}, {5, 0, 0}, {5, 3, 0}, {9, 3, 0}, {5, 3, 0}, {5, 6, 0},
                      {5, 3, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}});
        o.push_back({"repeated points",
                     {{0, 0, 0}, {0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {6, 6, 0}, {0, 6, 0},
                      {0, 0, 0}}});
        o.push_back({"projected star", moved(star(60, 300, 420), 512345.678, 4012345.321)});
        o.push_back({"star on the grid's lines", onGridLines(star(40, 5, 12))});
        o.push_back({"comb on the grid's lines", onGridLines(comb(30))});
        o.push_back({"spiral on the grid's lines", onGridLines(spiral(200, 4))});
        o.push_back({"projected survey", [] {
                         std::vector<Point> p;
                         for (int k = 0; k < 1000; ++k) {
                             const double a = 2 * kPi * k / 1000;
                             const double r = 47.7 + ((k * 7919) % 11 - 5) * 0.002;
                             p.push_back({500000 + r * std::cos(a), 3500000 + r * std::sin(a), 0});
                         }
                         return p;
                     }()});
        return o;
    }();
    return all;
}

// The polygon as the walk over every side takes it: repeated points dropped.
std::vector<V2> ringOf(const std::vector<Point>& points)
{
    std::vector<V2> ring;
    for (const Point& p : points)
        if (ring.empty() || !(ring.back() == detail::v2(p)))
            ring.push_back(detail::v2(p));
    while (ring.size() > 1 && ring.back() == ring.front())
        ring.pop_back();
    return ring;
}

// The points to try: every vertex and side's middle, each also nudged by
// rounding-sized and drawing-sized steps, the corners and lines of the
// index's grid, the vertices' x with other vertices' y, and scattered points.
std::vector<V2> probes(const std::vector<V2>& ring)
{
    std::vector<V2> out;
    Box box;
    for (const V2& v : ring)
        include(box, Point{v.x, v.y, 0});
    const double size = std::max(box.maxX - box.minX, box.maxY - box.minY);
    const auto around = [&](V2 p) {
        out.push_back(p);
        for (const double step : {1e-13 * size, 1e-9 * size, 1e-4 * size})
            for (const V2 d : {V2{step, 0}, V2{-step, 0}, V2{0, step}, V2{0, -step},
                               V2{step, step}, V2{-step, step}})
                out.push_back(p + d);
        out.push_back({std::nextafter(p.x, 1e300), p.y});
        out.push_back({p.x, std::nextafter(p.y, -1e300)});
    };
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const V2 a = ring[i];
        const V2 b = ring[(i + 1) % ring.size()];
        around(a);
        around((a + b) * 0.5);
        around(a + (b - a) * (1.0 / 3.0));
        out.push_back({a.x, ring[(i * 7 + 3) % ring.size()].y});
    }
    std::vector<Point> points;
    for (const V2& v : ring)
        points.push_back({v.x, v.y, 0});
    const SegmentGrid grid(testsupport::closedSides(points));
    for (int c = 0; c <= grid.cols(); c += std::max(1, grid.cols() / 40))
        for (int r = 0; r <= grid.rows(); r += std::max(1, grid.rows() / 40)) {
            out.push_back({grid.colX(c), grid.rowY(r)});
            out.push_back({grid.colX(c), (box.minY + box.maxY) / 2});
            out.push_back({(box.minX + box.maxX) / 2, grid.rowY(r)});
        }
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(box.minX - size / 10, box.maxX + size / 10);
    std::uniform_real_distribution<double> y(box.minY - size / 10, box.maxY + size / 10);
    for (int k = 0; k < 2000; ++k)
        out.push_back({x(random), y(random)});
    return out;
}

const char* nameOf(Where w)
{
    return w == Where::Inside ? "inside" : w == Where::Outside ? "outside" : "boundary";
}

TEST(PolygonIndex, placesEveryPointAsTheWalkOverEverySideDoes)
{
    for (const Outline& o : outlines()) {
        const std::vector<V2> ring = ringOf(o.points);
        const PolygonIndex index(o.points);
        int inside = 0;
        int boundary = 0;
        for (const V2 p : probes(ring)) {
            const Where expected = detail::locate(p, ring);
            inside += expected == Where::Inside ? 1 : 0;
            boundary += expected == Where::Boundary ? 1 : 0;
            ASSERT_EQ(nameOf(index.locate(p)), nameOf(expected))
                << o.name << " at " << p.x << "," << p.y;
        }
        EXPECT_GT(inside, 0) << o.name;
        EXPECT_GT(boundary, 0) << o.name;
    }
}

// The even-odd rule over every side for p moved by an infinitesimal step
// right and a far smaller one up: a side crossing its height (a vertex at
// it counted below) lies right of it.
bool nudgedInsideByEverySide(V2 p, const std::vector<V2>& ring)
{
    bool inside = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const V2 a = ring[i];
        const V2 b = ring[(i + 1) % ring.size()];
        if ((a.y > p.y) != (b.y > p.y) && (b.y > a.y) == (detail::orientationNudged(a, b, p) > 0))
            inside = !inside;
    }
    return inside;
}

// Where a zone block stands: the points on the sides and vertices too, each
// in exactly one of two polygons sharing a side.
TEST(PolygonIndex, holdsEveryPointAsTheWalkOverEverySideDoesTheBoundaryNudged)
{
    for (const Outline& o : outlines()) {
        const std::vector<V2> ring = ringOf(o.points);
        const PolygonIndex index(o.points);
        int boundary = 0;
        for (const V2 p : probes(ring)) {
            const Where where = detail::locate(p, ring);
            const bool expected = nudgedInsideByEverySide(p, ring);
            boundary += where == Where::Boundary ? 1 : 0;
            if (where != Where::Boundary) {
                ASSERT_EQ(expected, where == Where::Inside) << o.name << " at " << p.x << "," << p.y;
            }
            ASSERT_EQ(index.holds({p.x, p.y, 0}), expected)
                << o.name << " at " << p.x << "," << p.y;
        }
        EXPECT_GT(boundary, 0) << o.name;
    }
    // Two squares sharing a side, and a comb sharing its teeth's ends with a
    // bar above them: every point along a shared side in exactly one.
    const std::vector<std::pair<std::vector<Point>, std::vector<Point>>> pairs{
        {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         {{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}}},
        {comb(30), {{0, 30, 0}, {118, 30, 0}, {118, 40, 0}, {0, 40, 0}}}};
    for (const auto& [first, second] : pairs) {
        const PolygonIndex a(first);
        const PolygonIndex b(second);
        const std::vector<V2> ring = ringOf(first);
        for (std::size_t i = 0; i < ring.size(); ++i)
            for (const double f : {0.25, 0.5}) {
                const V2 p = ring[i] + (ring[(i + 1) % ring.size()] - ring[i]) * f;
                if (detail::locate(p, ringOf(second)) == Where::Boundary) {
                    EXPECT_NE(a.holds({p.x, p.y, 0}), b.holds({p.x, p.y, 0})) << p.x << "," << p.y;
                }
            }
    }
}

TEST(PolygonIndex, findsTheSidesASpanTouchesAsTheWalkOverEverySideDoes)
{
    for (const Outline& o : outlines()) {
        const std::vector<V2> ring = ringOf(o.points);
        const PolygonIndex index(o.points);
        const std::vector<V2> points = probes(ring);
        std::mt19937 random(11);
        std::uniform_int_distribution<std::size_t> pick(0, points.size() - 1);
        int touching = 0;
        for (int k = 0; k < 3000; ++k) {
            const V2 a = points[pick(random)];
            // Short stretches from a, long ones across, arcs and points.
            const V2 b = k % 3 == 0 ? points[pick(random)] : a + (points[pick(random)] - a) * 0.01;
            std::vector<detail::Span> spans{detail::straightSpan(a, b)};
            if (k % 5 == 0)
                spans.push_back(detail::bulgeSpan(a, b, 0.7));
            if (k % 7 == 0)
                spans = {detail::straightSpan(a, a)};
            const detail::SpanSet set = detail::spanSet(spans);
            bool expected = false;
            for (std::size_t i = 0; i < ring.size() && !expected; ++i)
                expected = detail::touchesAny(ring[i], ring[(i + 1) % ring.size()], set);
            touching += expected ? 1 : 0;
            ASSERT_EQ(index.touches(set), expected)
                << o.name << " from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
        }
        EXPECT_GT(touching, 0) << o.name;
    }
}

// Random outlines of many seeds: stars of random radii round a centre (their
// vertices scattered, crowded, or on grid lines, so that sides run along
// the grid and vertices repeat), walks that cross themselves; round the
// origin and at national-grid coordinates. Every probe is placed and held
// as the walk over every side places and holds it.
TEST(PolygonIndex, placesAndHoldsEveryPointOfRandomOutlinesAsTheWalkOverEverySideDoes)
{
    for (const testsupport::PlaceCase& c : testsupport::placeCases()) {
        const std::string name = testsupport::nameOf(c);
        testsupport::RandomPlaces places(c, 0.5, 200);
        const Point centre = places.next();
        const int count = 20 + static_cast<int>(places.pick(150));
        std::vector<Point> points;
        for (int k = 0; k < count; ++k) {
            if (c.seed % 2 == 0) {
                const double angle = 2 * kPi * k / count;
                const double r = places.uniform(2, 40);
                Point p{centre.x + r * std::cos(angle), centre.y + r * std::sin(angle), 0};
                if (c.spread == testsupport::Spread::OnGridLines)
                    p = {std::round(p.x * 2) / 2, std::round(p.y * 2) / 2, 0};
                points.push_back(p);
            } else {
                points.push_back(places.beside(points.empty() ? centre : points.back(), 8.0));
            }
        }
        const std::vector<V2> ring = ringOf(points);
        if (ring.size() < 3)
            continue;
        const PolygonIndex index(points);
        int inside = 0;
        for (const V2 p : probes(ring)) {
            const Where where = detail::locate(p, ring);
            inside += where == Where::Inside ? 1 : 0;
            ASSERT_EQ(nameOf(index.locate(p)), nameOf(where))
                << name << " at " << p.x << "," << p.y;
            ASSERT_EQ(index.holds({p.x, p.y, 0}), nudgedInsideByEverySide(p, ring))
                << name << " at " << p.x << "," << p.y;
        }
        EXPECT_GT(inside, 0) << name;
    }
}

TEST(PolygonIndex, fewerThanThreeDistinctPointsHoldNothing)
{
    for (const std::vector<Point>& points :
         {std::vector<Point>{}, std::vector<Point>{{0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
          std::vector<Point>{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}}) {
        const PolygonIndex index(points);
        EXPECT_FALSE(index.encloses());
        EXPECT_EQ(nameOf(index.locate({1, 1})), nameOf(Where::Outside));
        EXPECT_FALSE(index.holds({1, 1, 0}));
        EXPECT_FALSE(insidePolygon(Point{2, 2, 0}, index));
    }
}

TEST(PolygonIndex, takesTextsInAZoneOfManyVerticesAsTheWindowPolygonAlwaysHas)
{
    // A surveyed zone: texts of line numbers inside, on and across its sides.
    const std::vector<Point>& survey = outlines().back().points;
    const PolygonIndex index(survey);
    const std::vector<V2> ring = ringOf(survey);
    int taken = 0;
    for (std::size_t k = 0; k < survey.size(); k += 7) {
        const Point v = survey[k];
        for (const double f : {0.0, 0.99995, 0.9999, 0.995}) {
            const Point at{500000 + (v.x - 500000) * f, 3500000 + (v.y - 3500000) * f, 0};
            const Polygon text = textOutline(TextShape{"12", at, {}, 0.01});
            bool expected = index.encloses();
            const detail::SpanSet set = detail::spanSet(detail::shapeSpans(text));
            for (std::size_t i = 0; i < ring.size() && expected; ++i)
                expected = !detail::touchesAny(ring[i], ring[(i + 1) % ring.size()], set);
            for (const detail::Span& s : set.spans)
                expected = expected && detail::locate(s.a, ring) == Where::Inside;
            taken += expected ? 1 : 0;
            ASSERT_EQ(insidePolygon(text, index), expected) << k << " " << f;
        }
    }
    EXPECT_GT(taken, 0);
}

} // namespace
