// The indexes of a run's zone sides against a plain search over every side
// and end, on random sides: the end grid (the ends near a point, the ends
// round it, ends moved), the index of the sides by place, and the sides
// that may meet each side. Many seeds; ends scattered so widely that the
// end grid's table grows several times, crowded into a few of its tiles,
// on the borders of its squares and tiles and a hair beside; round the
// origin, at national-grid coordinates and at their negatives.
#include "site/boundary_ends.h"

#include "platform/cad/geometry/box.h"
#include "site/zone_boundaries.h"
#include "support/random_places.h"
#include "support/segment_apart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using site::EndGrid;
using site::kJoinEnds;
using site::SideEnd;
using testsupport::PlaceCase;
using testsupport::RandomPlaces;

// The end grid's squares are kJoinEnds wide, its tiles 16 squares.
constexpr double kTile = 16 * kJoinEnds;

// Sides of a case: short ones as zones are drawn, some of no length, some
// starting where another ends, some long and slanted; one in ten set aside.
site::ZoneSides randomSides(const PlaceCase& c, std::size_t count, double extent)
{
    RandomPlaces places(c, kJoinEnds, extent);
    site::ZoneSides s;
    for (std::size_t i = 0; i < count; ++i) {
        cad::Point a = places.next();
        if (i > 0 && places.pick(4) == 0)
            a = s.sides[places.pick(i)].b;
        const unsigned kind = places.pick(10);
        const cad::Point b = kind == 0   ? a
                             : kind == 1 ? places.next()
                                         : places.beside(a, kind == 2 ? 2 * kTile : 2.0);
        s.sides.push_back({a, b, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i)});
        s.aside.push_back(places.pick(10) == 0);
    }
    return s;
}

// Where a query looks: a random place, an end, or an end moved by a hair or
// by less than kJoinEnds.
cad::Point queryPlace(RandomPlaces& places, const site::ZoneSides& s)
{
    const unsigned kind = places.pick(4);
    if (kind == 0 || s.sides.empty())
        return places.next();
    const site::Side& side = s.sides[places.pick(s.sides.size())];
    const cad::Point& end = places.pick(2) == 0 ? side.a : side.b;
    if (kind == 1)
        return end;
    if (kind == 2)
        return {std::nextafter(end.x, 1e300), std::nextafter(end.y, -1e300), 0};
    return places.beside(end, kJoinEnds);
}

std::vector<std::size_t> endingNearByEverySide(const site::ZoneSides& s, const cad::Point& at,
                                               double half)
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < s.sides.size(); ++i)
        if (!s.aside[i]
            && (site::near(s.sides[i].a, at, half) || site::near(s.sides[i].b, at, half)))
            out.push_back(i);
    return out;
}

// What around(p) gives against every live end: each end once, none but the
// live ends, none farther than the squares round p reach, every one within
// kJoinEnds of p in x and in y.
void expectAround(const EndGrid& grid, const site::ZoneSides& s, const cad::Point& p,
                  const std::string& what)
{
    std::map<std::pair<std::size_t, bool>, int> seen;
    grid.around(p, [&](const SideEnd& e) { ++seen[{e.side, e.atStart}]; });
    for (const auto& [end, times] : seen) {
        ASSERT_LT(end.first, s.sides.size()) << what;
        ASSERT_FALSE(s.aside[end.first]) << what << ": side " << end.first << " is set aside";
        ASSERT_EQ(times, 1) << what << ": side " << end.first;
        const cad::Point q = site::pointOf(s, {end.first, end.second});
        ASSERT_TRUE(std::fabs(q.x - p.x) <= 2 * kJoinEnds && std::fabs(q.y - p.y) <= 2 * kJoinEnds)
            << what << ": side " << end.first << " at " << q.x << "," << q.y << " round " << p.x
            << "," << p.y;
    }
    for (std::size_t i = 0; i < s.sides.size(); ++i)
        for (const bool atStart : {true, false})
            if (!s.aside[i] && site::near(site::pointOf(s, {i, atStart}), p, kJoinEnds)) {
                ASSERT_TRUE(seen.contains({i, atStart}))
                    << what << ": the " << (atStart ? "start" : "end") << " of side " << i << " at "
                    << site::pointOf(s, {i, atStart}).x << "," << site::pointOf(s, {i, atStart}).y
                    << " round " << p.x << "," << p.y;
            }
}

// A table whose tiles' slots were freed before its ends were laid took, once
// it had grown, another tile's slot for a tile: the ends of one tile were
// laid in another's range and past the table's end, and searches missed
// them (a corner 0.3 apart left open) or the run crashed.
TEST(EndGrid, findsTheEndsNearAPointAsAPlainSearchDoesAlsoAfterEndsAreMoved)
{
    for (const PlaceCase& c : testsupport::placeCases()) {
        const std::string name = testsupport::nameOf(c);
        // Scattered, the ends lie in some 1,700 tiles: the table grows
        // from 128 slots five times.
        site::ZoneSides s = randomSides(c, 1000, 400);
        EndGrid grid(s);
        RandomPlaces places({c.seed + 1, c.spread, c.origin}, kJoinEnds, 400);
        for (int step = 0; step < 300; ++step) {
            const cad::Point at = queryPlace(places, s);
            const double half = step % 3 == 0   ? site::kSameLine
                                : step % 3 == 1 ? kJoinEnds
                                                : places.uniform(0.0, kJoinEnds);
            ASSERT_EQ(grid.endingNear(s, at, half), endingNearByEverySide(s, at, half))
                << name << ", step " << step << " at " << at.x << "," << at.y << " within " << half;
            expectAround(grid, s, at, name + ", step " + std::to_string(step));
            if (::testing::Test::HasFatalFailure())
                return;
            // Ends moved as the ends are joined: onto a place near them or
            // far off, some more than once.
            if (step % 2 == 0) {
                std::size_t i = places.pick(s.sides.size());
                while (s.aside[i])
                    i = (i + 1) % s.sides.size();
                const SideEnd end{i, places.pick(2) == 0};
                cad::Point& p = end.atStart ? s.sides[i].a : s.sides[i].b;
                const cad::Point to = step % 4 == 0 ? places.beside(p, kJoinEnds) : places.next();
                grid.move(end, p, to);
                p = to;
            }
        }
    }
}

// The index of the sides by place gives every side not set aside that
// passes within reach of a point in x and in y, as a plain search over
// every side finds them, and none set aside nor any whose box stays out of
// reach.
TEST(SideIndex, givesTheSidesPassingNearAPointAsAPlainSearchFindsThem)
{
    for (const PlaceCase& c : testsupport::placeCases()) {
        const std::string name = testsupport::nameOf(c);
        const site::ZoneSides s = randomSides(c, 800, 300);
        const site::SideIndex index(s);
        RandomPlaces places({c.seed + 2, c.spread, c.origin}, kJoinEnds, 300);
        std::size_t passing = 0;
        for (int step = 0; step < 300; ++step) {
            const cad::Point at = queryPlace(places, s);
            const double half = step % 4 == 0 ? 0.0 : step % 4 == 1 ? 5.0 : places.uniform(0, 1);
            const cad::geom::Box window{at.x - half, at.y - half, at.x + half, at.y + half};
            const std::vector<std::size_t> found = index.near(at, half);
            ASSERT_TRUE(std::is_sorted(found.begin(), found.end())) << name;
            for (const std::size_t i : found)
                ASSERT_TRUE(
                    !s.aside[i]
                    && cad::geom::overlaps(cad::geom::boxOf(s.sides[i].a, s.sides[i].b), window))
                    << name << ", step " << step << ": side " << i;
            // Within reach by more than the rounding of the plain search, or
            // through `at` exactly.
            const double rounding = 1e-12 * (1 + std::fabs(at.x) + std::fabs(at.y));
            for (std::size_t i = 0; i < s.sides.size(); ++i) {
                const cad::geom::Segment side{s.sides[i].a, s.sides[i].b};
                if (s.aside[i]
                    || (testsupport::reachTo(at, side) > half - rounding
                        && !testsupport::segmentsMeet(side, {at, at})))
                    continue;
                ++passing;
                ASSERT_TRUE(std::binary_search(found.begin(), found.end(), i))
                    << name << ", step " << step << " at " << at.x << "," << at.y << " within "
                    << half << ": side " << i << " from " << s.sides[i].a.x << "," << s.sides[i].a.y
                    << " to " << s.sides[i].b.x << "," << s.sides[i].b.y;
            }
        }
        EXPECT_GT(passing, 300U) << name;
    }
}

// The sides that may meet each side hold every side not set aside that
// meets it (crosses it, touches it, ends on it or runs along it), as a plain
// search over every pair finds them, and no side set aside.
TEST(MeetingSides, holdEverySideThatMeetsASideAsAPlainSearchFindsThem)
{
    for (const PlaceCase& c : testsupport::placeCases()) {
        const std::string name = testsupport::nameOf(c);
        site::ZoneSides s = randomSides(c, 600, 60);
        // Sides ending on another's middle, and running along another.
        RandomPlaces places({c.seed + 3, c.spread, c.origin}, kJoinEnds, 60);
        for (std::size_t k = 0; k < 100; ++k) {
            const site::Side other = s.sides[places.pick(s.sides.size())];
            const double t = places.uniform(0, 1);
            const cad::Point on{other.a.x + t * (other.b.x - other.a.x),
                                other.a.y + t * (other.b.y - other.a.y), 0};
            const cad::Point b = k % 2 == 0 ? places.beside(on, 5.0) : other.b;
            const auto i = static_cast<std::uint32_t>(s.sides.size());
            s.sides.push_back({on, b, i, i});
            s.aside.push_back(false);
        }
        const site::MeetingSides meeting(s, {});
        double far = 0.0;
        for (std::size_t i = 0; i < s.sides.size(); ++i)
            if (!s.aside[i])
                far = std::max({far, std::fabs(s.sides[i].a.x), std::fabs(s.sides[i].a.y),
                                std::fabs(s.sides[i].b.x), std::fabs(s.sides[i].b.y),
                                site::lengthOf(s.sides[i])});
        const double reach = 1e-9 * (1.0 + far);
        std::size_t met = 0;
        for (std::size_t i = 0; i < s.sides.size(); ++i) {
            const auto of = meeting.of(i);
            const std::vector<std::uint32_t> found(of.begin(), of.end());
            ASSERT_TRUE(std::is_sorted(found.begin(), found.end())) << name;
            if (s.aside[i]) {
                ASSERT_TRUE(found.empty()) << name << ": side " << i << " is set aside";
                continue;
            }
            for (const std::uint32_t j : found)
                ASSERT_FALSE(s.aside[j] || j == i) << name << ": side " << i << " with " << j;
            for (std::uint32_t j = 0; j < s.sides.size(); ++j) {
                if (j == i || s.aside[j]
                    || testsupport::apart({s.sides[i].a, s.sides[i].b},
                                          {s.sides[j].a, s.sides[j].b})
                           > reach)
                    continue;
                ++met;
                ASSERT_TRUE(std::binary_search(found.begin(), found.end(), j))
                    << name << ": side " << i << " meets side " << j;
            }
        }
        EXPECT_GT(met, s.sides.size()) << name;
    }
}

} // namespace
