// The pairs of segments that may meet against every pair measured: on the
// sides of a star, a comb and a spiral, on segments crossing at random, and
// on sides drawn over, along and onto one another.
#include "platform/cad/geometry/meeting_pairs.h"

#include "support/outlines.h"
#include "support/random_places.h"
#include "support/segment_apart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <random>
#include <string>

namespace {

using namespace cad::geom;
using cad::Point;

constexpr double kPi = std::numbers::pi;

using testsupport::closedSides;

std::vector<Segment> star(int spikes, double inner, double outer)
{
    return closedSides(testsupport::star(spikes, inner, outer));
}

std::vector<Segment> comb(int teeth) { return closedSides(testsupport::comb(teeth, 300)); }

// Points run out along a widening spiral: the angle a goes from 0 to just under 12π, which is six
// turns, and the radius 5 + a grows by 2π, about 6.28, each turn. With 3000 steps the angle
// advances about 0.0126 each step. The spiral is left open, with no side back to its start.
std::vector<Segment> spiral(int steps)
{
    std::vector<Point> p;
    for (int k = 0; k < steps; ++k) {
        const double a = 12 * kPi * k / steps;
        p.push_back({(5 + a) * std::cos(a), (5 + a) * std::sin(a), 0});
    }
    std::vector<Segment> out;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        out.push_back({p[i], p[i + 1]});
    return out;
}

// The fixed seed 3 gives the same set on every run. Each segment starts at a uniform point of a
// 100 by 100 square and points in a uniform direction, so it has exactly the given length.
std::vector<Segment> scattered(int count, double length)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> at(0, 100);
    std::uniform_real_distribution<double> turn(0, 2 * kPi);
    std::vector<Segment> out;
    for (int k = 0; k < count; ++k) {
        const Point a{at(random), at(random), 0};
        const double t = turn(random);
        out.push_back({a, {a.x + length * std::cos(t), a.y + length * std::sin(t), 0}});
    }
    return out;
}

// Sides over, along and onto one another: copies, a T, collinear pieces,
// points, and the lines of a frame split where zones meet it.
std::vector<Segment> drawnOver()
{
    std::vector<Segment> out;
    // Each step of 10 in x adds six sides: a base, an exact copy of it, an upright stem from the
    // base's middle, a collinear piece inside the base, a zero-length point, and a top side. The
    // 30 bases chain end to end, so neighbouring bases share ends.
    for (int k = 0; k < 30; ++k) {
        const double x = k * 10.0;
        out.push_back({{x, 0, 0}, {x + 10, 0, 0}});
        out.push_back({{x, 0, 0}, {x + 10, 0, 0}});
        out.push_back({{x + 5, 0, 0}, {x + 5, 8, 0}});
        out.push_back({{x + 2, 0, 0}, {x + 7, 0, 0}});
        out.push_back({{x + 3, 4, 0}, {x + 3, 4, 0}});
        // The top side rises by 1e-10 over its length, so one top's end at (x+10, 8.0000000001)
        // stands 1e-10 from the next top's start. These meet at reach 1e-6 but not at reach 0.
        out.push_back({{x, 8, 0}, {x + 10, 8.0000000001, 0}});
    }
    // The diagonal has slope 1/30: it crosses the bases' line at x = 30 and reaches y = 8 at x =
    // 270, cutting through the stems in between.
    out.push_back({{0, -1, 0}, {300, 9, 0}});
    return out;
}

// Projects p onto the segment's line and clamps t to [0, 1], so the nearest point stays on the
// segment. A zero-length segment takes t = 0, the distance to its end. For p = (5, 3) and a
// segment from (0, 0) to (10, 0), t = 0.5 and the distance is 3.
double distance(const Point& p, const Segment& s)
{
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(s.a.x + t * dx - p.x, s.a.y + t * dy - p.y);
}

// Only a proper crossing counts: each segment's ends lie strictly on opposite sides of the other's
// line. A zero side, from a touch or a collinear overlap, gives false, and apart measures those
// through end distances instead.
bool crosses(const Segment& s, const Segment& t)
{
    const auto side = [](const Point& a, const Point& b, const Point& c) {
        const double v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        return v > 0 ? 1 : v < 0 ? -1 : 0;
    };
    return side(s.a, s.b, t.a) * side(s.a, s.b, t.b) < 0
           && side(t.a, t.b, s.a) * side(t.a, t.b, s.b) < 0;
}

// Two segments that do not properly cross are nearest at an end of one of them, so the least of
// the four end-to-segment distances is their distance apart. For example, a stem's foot on its
// base gives 0.
double apart(const Segment& s, const Segment& t)
{
    if (crosses(s, t))
        return 0.0;
    return std::min({distance(s.a, t), distance(s.b, t), distance(t.a, s), distance(t.b, s)});
}

TEST(MeetingPairs, holdEveryPairOfSegmentsWithinReachOfEachOther)
{
    const std::vector<std::pair<std::string, std::vector<Segment>>> sets{
        {"star", star(400, 50, 120)},  {"comb", comb(300)},
        {"spiral", spiral(3000)},      {"scattered", scattered(2000, 6)},
        {"drawn over", drawnOver()},   {"long scattered", scattered(300, 60)}};
    for (const auto& [name, segments] : sets)
        for (const double reach : {0.0, 1e-6, 0.1}) {
            const std::vector<SegmentPair> found = meetingPairs(segments, reach);
            ASSERT_TRUE(std::is_sorted(found.begin(), found.end())) << name;
            // The result is sorted and holds no duplicates, so each meeting pair is listed once,
            // lower index first, which is the form the binary search looks for.
            ASSERT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << name;
            std::size_t meeting = 0;
            // Every pair is compared, about two million pairs for 2000 segments.
            for (std::uint32_t i = 0; i < segments.size(); ++i)
                for (std::uint32_t j = i + 1; j < segments.size(); ++j) {
                    if (apart(segments[i], segments[j]) > reach)
                        continue;
                    ++meeting;
                    ASSERT_TRUE(std::binary_search(found.begin(), found.end(), SegmentPair{i, j}))
                        << name << " reach " << reach << ": " << i << " and " << j;
                }
            // Every set has at least one meeting pair, even at reach 0.
            EXPECT_GT(meeting, 0U) << name;
            // Sides beside one another along their length are not all paired.
            EXPECT_LT(found.size(), 8 * meeting + 20 * segments.size()) << name << " " << reach;
        }
}

TEST(MeetingPairs, holdEveryPointWithinReachOfASegment)
{
    const std::vector<std::pair<std::string, std::vector<Segment>>> sets{
        {"star", star(400, 50, 120)}, {"comb", comb(300)}, {"drawn over", drawnOver()}};
    for (const auto& [name, segments] : sets) {
        // The segments' ends, and points beside and along them.
        std::vector<Point> points;
        for (const Segment& s : segments) {
            points.push_back(s.a);
            points.push_back(s.b);
            // The offset (0.07, -0.05) is about 0.086 long, so this point lies within reach 0.1 of
            // its own segment.
            points.push_back({(s.a.x + s.b.x) / 2 + 0.07, (s.a.y + s.b.y) / 2 - 0.05, 0});
        }
        // Here a pair holds a segment index and a point index, not two segments.
        const std::vector<SegmentPair> found = segmentsNearPoints(segments, points, 0.1);
        ASSERT_TRUE(std::is_sorted(found.begin(), found.end())) << name;
        std::size_t near = 0;
        for (std::uint32_t i = 0; i < segments.size(); ++i)
            for (std::uint32_t j = 0; j < points.size(); ++j) {
                if (distance(points[j], segments[i]) > 0.1)
                    continue;
                ++near;
                ASSERT_TRUE(std::binary_search(found.begin(), found.end(), SegmentPair{i, j}))
                    << name << ": segment " << i << ", point " << j;
            }
        // Each segment's two ends lie at distance 0 from it, so the count of near pairs is greater
        // than the count of segments.
        EXPECT_GT(near, segments.size()) << name;
        EXPECT_LT(found.size(), 40 * near) << name;
    }
}

// Random segments of many seeds, with ends on other segments' middles and
// ends shared, scattered, crowded and on grid lines, round the origin and at
// national-grid coordinates: every pair and every point within reach is
// found, as a plain search over every pair finds them.
TEST(MeetingPairs, agreeWithAPlainSearchOnRandomSegmentsOfManySeeds)
{
    for (const testsupport::PlaceCase& c : testsupport::placeCases()) {
        const std::string name = testsupport::nameOf(c);
        testsupport::RandomPlaces places(c, 0.5, 60);
        std::vector<Segment> segments;
        for (int k = 0; k < 400; ++k) {
            const Point a = places.next();
            // Every ninth segment takes an unrelated second end, which makes long segments. The
            // others end beside their first end.
            segments.push_back({a, k % 9 == 0 ? places.next() : places.beside(a, 4.0)});
        }
        for (int k = 0; k < 150; ++k) {
            const Segment& other = segments[places.pick(segments.size())];
            const double t = places.uniform(0, 1);
            // Every third added segment starts exactly on another segment's end. The rest start at
            // an interpolated point along it, which rounding may leave just off it.
            const Point on = k % 3 == 0 ? other.b
                                        : Point{other.a.x + t * (other.b.x - other.a.x),
                                                other.a.y + t * (other.b.y - other.a.y), 0};
            segments.push_back({on, places.beside(on, 4.0)});
        }
        // The largest absolute coordinate scales the middle reach. At far = 4e6 it comes to about
        // 0.004.
        double far = 0.0;
        for (const Segment& s : segments)
            far = std::max(
                {far, std::fabs(s.a.x), std::fabs(s.a.y), std::fabs(s.b.x), std::fabs(s.b.y)});
        std::vector<Point> points;
        // The probe points cycle through a segment's end, a point along a segment, and an
        // unrelated place.
        for (int k = 0; k < 300; ++k) {
            const Segment& s = segments[places.pick(segments.size())];
            const double t = places.uniform(0, 1);
            points.push_back(
                k % 3 == 0   ? s.a
                : k % 3 == 1 ? Point{s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y), 0}
                             : places.next());
        }
        for (const double reach : {0.0, 1e-9 * (1.0 + far), 0.1}) {
            const std::vector<SegmentPair> pairs = meetingPairs(segments, reach);
            ASSERT_TRUE(std::is_sorted(pairs.begin(), pairs.end())) << name;
            ASSERT_EQ(std::adjacent_find(pairs.begin(), pairs.end()), pairs.end()) << name;
            std::size_t meeting = 0;
            for (std::uint32_t i = 0; i < segments.size(); ++i)
                for (std::uint32_t j = i + 1; j < segments.size(); ++j) {
                    if (testsupport::apart(segments[i], segments[j]) > reach)
                        continue;
                    ++meeting;
                    ASSERT_TRUE(std::binary_search(pairs.begin(), pairs.end(), SegmentPair{i, j}))
                        << name << ", reach " << reach << ": " << i << " and " << j << " "
                        << std::setprecision(17) << segments[i].a.x << "," << segments[i].a.y << " "
                        << segments[i].b.x << "," << segments[i].b.y << " / " << segments[j].a.x
                        << "," << segments[j].a.y << " " << segments[j].b.x << ","
                        << segments[j].b.y << " apart "
                        << testsupport::apart(segments[i], segments[j]);
                }
            // At least a quarter as many meeting pairs as segments are expected.
            EXPECT_GT(meeting, segments.size() / 4) << name;
            // The same reaches are checked against the probe points; the pairs hold a segment
            // index and a point index.
            const std::vector<SegmentPair> near = segmentsNearPoints(segments, points, reach);
            ASSERT_TRUE(std::is_sorted(near.begin(), near.end())) << name;
            for (std::uint32_t i = 0; i < segments.size(); ++i)
                for (std::uint32_t j = 0; j < points.size(); ++j)
                    if (testsupport::distanceTo(points[j], segments[i]) <= reach) {
                        ASSERT_TRUE(std::binary_search(near.begin(), near.end(), SegmentPair{i, j}))
                            << name << ", reach " << reach << ": segment " << i << ", point " << j;
                    }
        }
    }
}

} // namespace
