// The grid of line ends against a plain search over every end, on random
// ends of many seeds: scattered, crowded, on the cells' borders and their
// middles (whole and half coordinates) and within the tolerance of them;
// round the origin, at national-grid coordinates and at their negatives;
// with ends too far out for a cell and ends that are no number.
#include "network/point_grid.h"

#include "support/random_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using network::PointGrid;
using testsupport::PlaceCase;
using testsupport::RandomPlaces;

TEST(PointGrid, givesEveryEndThatMeetsAPlaceAsAPlainSearchFindsThem)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    for (const PlaceCase& c : testsupport::placeCases()) {
        const std::string name = testsupport::nameOf(c);
        // Whole and half coordinates: the cells' middles and borders.
        RandomPlaces places(c, 0.5, 200);
        std::vector<std::pair<double, double>> ends{{0, 0}}; // id 0 unused
        for (int k = 0; k < 3000; ++k) {
            if (k % 500 == 7)
                ends.emplace_back(k % 2 == 0 ? 3e15 : -2e16, places.next().y);
            else if (k % 500 == 9)
                ends.emplace_back(kNaN, 1.0);
            else if (k % 3 == 0 && ends.size() > 1) {
                const auto& [x, y] = ends[1 + places.pick(ends.size() - 1)];
                const cad::Point near = places.beside({x, y, 0}, 0.1);
                ends.emplace_back(near.x, near.y);
            } else {
                const cad::Point p = places.next();
                ends.emplace_back(p.x, p.y);
            }
        }
        const auto count = static_cast<std::int32_t>(ends.size() - 1);
        PointGrid grid;
        ASSERT_TRUE(grid.build(count, [&](std::int32_t id) { return ends[id]; })) << name;
        std::size_t met = 0;
        std::vector<std::int32_t> ids;
        for (int q = 0; q < 400; ++q) {
            const auto& [ex, ey] = ends[1 + places.pick(ends.size() - 1)];
            cad::Point at = places.next();
            if (q % 2 == 0 && std::isfinite(ex) && std::abs(ex) < 1e15)
                at = places.beside({ex, ey, 0}, 0.1);
            ids.clear();
            grid.near(at.x, at.y, ids);
            std::sort(ids.begin(), ids.end());
            ASSERT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << name;
            for (std::int32_t id = 1; id <= count; ++id) {
                const auto& [x, y] = ends[id];
                if (!network::pointsMeet(at.x, at.y, x, y))
                    continue;
                ++met;
                ASSERT_TRUE(std::binary_search(ids.begin(), ids.end(), id))
                    << name << ": end " << id << " at " << x << "," << y << " meets " << at.x << ","
                    << at.y;
            }
        }
        EXPECT_GT(met, 200U) << name;
    }
}

} // namespace
