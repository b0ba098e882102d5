// The searches over a ring's vertices and sides against a plain walk over
// every vertex and side, on random rings of many seeds: stars of random
// radii (with holes), walks that cross themselves, vertices on grid lines
// (sides along one line, vertices at one height), round the origin and at
// national-grid coordinates.
#include "site/ring_search.h"

#include "support/random_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using site::NearSide;
using testsupport::PlaceCase;
using testsupport::RandomPlaces;

// A ring of `count` vertices round `centre`: a star of random radii, or
// (odd seeds) a walk crossing itself; on grid lines where the case is.
std::vector<cad::Point> randomRing(RandomPlaces& places, const PlaceCase& c,
                                   const cad::Point& centre, std::size_t count, double radius)
{
    std::vector<cad::Point> ring;
    for (std::size_t k = 0; k < count; ++k) {
        cad::Point p;
        if (c.seed % 2 == 0) {
            const double angle = 2 * std::numbers::pi * static_cast<double>(k) / count;
            const double r = places.uniform(radius / 2, radius);
            p = {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle), 0};
        } else {
            p = places.beside(ring.empty() ? centre : ring.back(), radius / 4);
        }
        if (c.spread == testsupport::Spread::OnGridLines)
            p = {std::round(p.x * 2) / 2, std::round(p.y * 2) / 2, 0};
        ring.push_back(p);
    }
    return ring;
}

double valueOf(const cad::Point& p, const NearSide& s) { return s.cx * p.x + s.cy * p.y; }

// The first vertex on the near side of either line is never passed over,
// and the one given lies on the near side of one of them to within the
// slack, as a walk over every vertex from `from` finds.
TEST(VertexRuns, neverPassOverTheFirstVertexNearEitherLine)
{
    for (const PlaceCase& c : testsupport::placeCases()) {
        const std::string name = testsupport::nameOf(c);
        RandomPlaces places(c, 0.5, 300);
        const std::vector<cad::Point> ring =
            randomRing(places, c, places.next(), 300 + places.pick(1500), 80);
        const std::size_t n = ring.size();
        double far = 0.0;
        for (const cad::Point& p : ring)
            far = std::max({far, std::fabs(p.x), std::fabs(p.y)});
        const double slack = 1e-9 * (1.0 + far);
        const site::VertexRuns runs(ring);
        std::size_t near = 0;
        for (int q = 0; q < 300; ++q) {
            // Lines through vertices (the near side then holds some), in
            // random directions and along the axes.
            const auto line = [&] {
                const double angle = q % 5 == 0 ? std::numbers::pi / 2 * places.pick(4)
                                                : places.uniform(0, 2 * std::numbers::pi);
                NearSide s{std::cos(angle), std::sin(angle), 0};
                s.limit = valueOf(ring[places.pick(n)], s);
                return s;
            };
            const NearSide first = line();
            const NearSide second = line();
            const std::size_t from = places.pick(2 * n);
            const std::size_t to = from + places.pick(n + 1);
            std::size_t expected = to;
            for (std::size_t k = from; k < to; ++k) {
                const cad::Point& p = ring[k % n];
                if (valueOf(p, first) <= first.limit || valueOf(p, second) <= second.limit) {
                    expected = k;
                    break;
                }
            }
            near += expected < to ? 1 : 0;
            const std::size_t found = runs.firstNear(from, to, first, second, slack);
            ASSERT_GE(found, from) << name << ", query " << q;
            ASSERT_LE(found, expected) << name << ", query " << q << " from " << from;
            if (found < expected) {
                const cad::Point& p = ring[found % n];
                ASSERT_TRUE(valueOf(p, first) <= first.limit + slack
                            || valueOf(p, second) <= second.limit + slack)
                    << name << ", query " << q << ": vertex " << found % n << " is near neither";
            }
        }
        EXPECT_GT(near, 100U) << name;
    }
}

// Where the sides cross a line through each band, ascending, as the walk
// over every side of every loop finds them.
TEST(SideBands, giveTheSidesCrossingALineAsTheWalkOverEverySideDoes)
{
    for (const PlaceCase& c : testsupport::placeCases()) {
        const std::string name = testsupport::nameOf(c);
        RandomPlaces places(c, 0.5, 300);
        const cad::Point centre = places.next();
        std::vector<std::vector<cad::Point>> loops{
            randomRing(places, c, centre, 100 + places.pick(400), 80)};
        for (int h = 0; h < 3; ++h)
            loops.push_back(
                randomRing(places, c, places.beside(centre, 20), 4 + places.pick(30), 8));
        std::vector<const std::vector<cad::Point>*> of;
        for (const auto& loop : loops)
            of.push_back(&loop);
        const site::SideBands bands(of);
        const std::vector<double>& ys = bands.heights();
        std::vector<double> all;
        for (const auto& loop : loops)
            for (const cad::Point& p : loop)
                all.push_back(p.y);
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        ASSERT_EQ(ys, all) << name;
        std::vector<double> xs;
        std::size_t crossing = 0;
        for (std::size_t b = 0; b + 1 < ys.size(); b += 1 + places.pick(4)) {
            for (const double f : {0.5, places.uniform(0, 1)}) {
                const double y = ys[b] + f * (ys[b + 1] - ys[b]);
                if (!(y > ys[b] && y < ys[b + 1]))
                    continue;
                std::vector<double> expected;
                for (const auto& loop : loops)
                    for (std::size_t i = 0; i < loop.size(); ++i) {
                        const cad::Point& p = loop[i];
                        const cad::Point& q = loop[(i + 1) % loop.size()];
                        if ((p.y < y) != (q.y < y))
                            expected.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
                    }
                std::sort(expected.begin(), expected.end());
                crossing += expected.size();
                bands.crossings(b, y, xs);
                ASSERT_EQ(xs, expected) << name << ", band " << b << " at " << y;
            }
        }
        EXPECT_GT(crossing, 100U) << name;
    }
}

} // namespace
