#include "site/curve_follow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

constexpr double kPi = std::numbers::pi;

// Twice the area a closed loop of points encloses, positive counter-clockwise.
double twiceArea(const std::vector<cad::Point>& loop)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const cad::Point& a = loop[i];
        const cad::Point& b = loop[(i + 1) % loop.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

double toSegment(const cad::Point& p, const cad::Point& a, const cad::Point& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 == 0 ? 0.0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far the points of the arc lie from the chords at most, and the chords'
// points from the arc: both sampled finely.
double farthest(const std::vector<cad::Point>& chords, const cad::Point& centre, double radius,
                double from, double sweep)
{
    double most = 0.0;
    for (std::size_t i = 0; i + 1 < chords.size(); ++i)
        for (int k = 0; k <= 16; ++k) {
            const cad::Point& a = chords[i];
            const cad::Point& b = chords[i + 1];
            const cad::Point on{a.x + (b.x - a.x) * k / 16, a.y + (b.y - a.y) * k / 16, 0.0};
            most = std::max(most, std::fabs(std::hypot(on.x - centre.x, on.y - centre.y) - radius));
        }
    const int samples = 20000;
    for (int k = 0; k <= samples; ++k) {
        const double angle = from + sweep * k / samples;
        const cad::Point p{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle),
                           0.0};
        double nearest = INFINITY;
        for (std::size_t i = 0; i + 1 < chords.size(); ++i)
            nearest = std::min(nearest, toSegment(p, chords[i], chords[i + 1]));
        most = std::max(most, nearest);
    }
    return most;
}

// Arcs of a turning circle, a street corner, a whole circle, a survey's
// great radius, a needle arc and one turning clockwise: the chords keep
// within a centimetre of the arc, both ends exact, and enclose with the
// centre exactly the arc's sector.
TEST(CurveFollow, anArcsChordsKeepCloseToItAndEncloseItsSector)
{
    struct Case {
        double radius, from, sweep;
    };
    const Case cases[] = {
        {25.0, 0.3, 5.0}, {12.0, 0.0, kPi / 2},      {30.0, 0.0, 2 * kPi},  {4775.0, 1.0, 0.05},
        {0.5, 0.0, kPi},  {60.0, kPi / 2, -kPi / 2}, {0.004, 0.0, kPi / 3}, // smaller than the
                                                                            // tolerance: one chord
    };
    const cad::Point centre{830420.0, 4200100.0, 0.0};
    for (const Case& c : cases) {
        const std::vector<cad::Point> points = site::followArc(centre, c.radius, c.from, c.sweep);
        ASSERT_GE(points.size(), 2U);
        EXPECT_NEAR(points.front().x, centre.x + c.radius * std::cos(c.from), 1e-9);
        EXPECT_NEAR(points.front().y, centre.y + c.radius * std::sin(c.from), 1e-9);
        EXPECT_NEAR(points.back().x, centre.x + c.radius * std::cos(c.from + c.sweep), 1e-9);
        EXPECT_NEAR(points.back().y, centre.y + c.radius * std::sin(c.from + c.sweep), 1e-9);
        EXPECT_LE(farthest(points, centre, c.radius, c.from, c.sweep), site::kFollow * 1.0001)
            << c.radius << " " << c.sweep;
        if (c.radius < site::kFollow)
            continue;
        std::vector<cad::Point> sector{{0, 0, 0}};
        for (const cad::Point& p : points)
            sector.push_back({p.x - centre.x, p.y - centre.y, 0.0});
        if (std::fabs(c.sweep) >= 2 * kPi)
            sector.erase(sector.begin());
        EXPECT_NEAR(twiceArea(sector), c.radius * c.radius * c.sweep,
                    1e-9 * c.radius * c.radius * std::fabs(c.sweep))
            << c.radius << " " << c.sweep;
    }
}

// Bulged spans, the way polylines hold arcs: the points run from the span's
// first vertex to its last exactly, and with the chord between them enclose
// the segment the arc cuts off (a half circle for bulge 1, a cul-de-sac's
// head for 3, the bulge of a block's side for 0.5), on the right of the
// span for a positive bulge and on its left for a negative one. One whose
// arc lies within a centimetre of its chord is the chord.
TEST(CurveFollow, aBulgedSpanEnclosesTheSegmentOfItsArc)
{
    for (const double bulge : {1.0, -1.0, 3.0, 0.5, -0.5, 1e-4}) {
        const cad::Point a{830580.0, 4200100.0, 0.0};
        const cad::Point b{830580.0, 4200160.0, 0.0};
        const std::vector<cad::Point> points = site::followSpan(a, b, bulge);
        EXPECT_EQ(points.front().x, a.x);
        EXPECT_EQ(points.front().y, a.y);
        EXPECT_EQ(points.back().x, b.x);
        EXPECT_EQ(points.back().y, b.y);
        const double sweep = 4 * std::atan(bulge);
        const double chord = 60.0;
        const double radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
        const double segment =
            radius * radius * (std::fabs(sweep) - std::sin(std::fabs(sweep))) / 2;
        if (bulge == 1e-4) {
            EXPECT_EQ(points.size(), 2U) << "3 mm off its chord at most: the chord";
            continue;
        }
        std::vector<cad::Point> local;
        for (const cad::Point& p : points)
            local.push_back({p.x - a.x, p.y - a.y, 0.0});
        // A positive bulge turns counter-clockwise: the arc runs right of
        // the span, the chord back closing the segment counter-clockwise.
        const double twice = twiceArea(local);
        EXPECT_EQ(twice > 0, bulge > 0) << bulge;
        EXPECT_NEAR(std::fabs(twice) / 2, segment, 1e-9 * std::max(1.0, segment)) << bulge;
    }
    EXPECT_EQ(site::followSpan({0, 0, 0}, {10, 0, 0}, 0.0).size(), 2U);
}

// A polyline's outline as drawn: a rectangle whose east side bulges 10 m
// out keeps its 2400 m2 and the 280.87 m2 of the bulge's segment.
TEST(CurveFollow, aPolylinesOutlineHoldsItsBulges)
{
    cad::geom::Polyline pl;
    pl.closed = true;
    for (const auto& [x, y, bulge] : {std::tuple{0.0, 0.0, 0.0}, std::tuple{60.0, 0.0, 0.5},
                                      std::tuple{60.0, 40.0, 0.0}, std::tuple{0.0, 40.0, 0.0}})
        pl.vertices.push_back({{x, y, 0.0}, bulge, 0, 0});
    const std::vector<cad::Point> outline = site::followedOutline(pl);
    const double sweep = 4 * std::atan(0.5);
    const double radius = 40.0 / (2 * std::sin(sweep / 2));
    EXPECT_NEAR(twiceArea(outline) / 2, 2400.0 + radius * radius * (sweep - std::sin(sweep)) / 2,
                1e-9);
    EXPECT_EQ(site::followPolyline(pl).size(), 4U);
}

} // namespace
