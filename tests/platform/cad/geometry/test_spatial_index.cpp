#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/spatial_index.h"

#include "support/random_places.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <string>

namespace {

using namespace cad::geom;
using Ids = std::vector<SpatialIndex::Id>;

TEST(SpatialIndex, answersTouchingBoxesInAscendingIdOrder)
{
    SpatialIndex index;
    index.insert(30, Box{0, 0, 1, 1});
    index.insert(10, Box{2, 2, 3, 3});
    index.insert(20, Box{1, 1, 2, 2});
    index.insert(40, Box{});
    EXPECT_EQ(index.query(Box{1, 1, 1, 1}), (Ids{20, 30})) << "corners touching a point window";
    EXPECT_EQ(index.query(Box{-10, -10, 10, 10}), (Ids{10, 20, 30}));
    EXPECT_EQ(index.query(Box{5, 5, 6, 6}), Ids{});
    EXPECT_EQ(index.query(Box{}), Ids{});
    EXPECT_EQ(index.ids(), (Ids{10, 20, 30, 40})) << "an entity without a box is still listed";
    EXPECT_EQ(index.size(), 4u);
    const Box all = index.bounds();
    EXPECT_EQ(all.minX, 0);
    EXPECT_EQ(all.maxY, 3);
}

TEST(SpatialIndex, followsMovesAndRemovals)
{
    SpatialIndex index;
    index.insert(1, Box{0, 0, 1, 1});
    index.insert(2, Box{5, 5, 6, 6});
    index.insert(1, Box{5, 5, 7, 7});
    EXPECT_EQ(index.query(Box{0, 0, 1, 1}), Ids{});
    EXPECT_EQ(index.query(Box{6.5, 6.5, 6.5, 6.5}), Ids{1});
    index.remove(2);
    index.remove(99);
    EXPECT_FALSE(index.contains(2));
    EXPECT_EQ(index.query(Box{0, 0, 10, 10}), Ids{1});
    EXPECT_EQ(index.boxOf(1).maxX, 7);
    EXPECT_TRUE(isEmpty(index.boxOf(2)));
    index.clear();
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.query(Box{0, 0, 10, 10}), Ids{});
}

TEST(SpatialIndex, anEntityGivenItsOwnBoxAgainStaysFoundAndCanStillMoveAndGo)
{
    // A change that keeps the box (a layer, data, a line turned end for end)
    // leaves the entity in the built tree instead of the list every query scans.
    SpatialIndex index;
    for (SpatialIndex::Id id = 1; id <= 1000; ++id)
        index.insert(id, Box{double(id), 0, id + 0.5, 1});
    ASSERT_EQ(index.query(Box{5.2, 0.5, 5.2, 0.5}), Ids{5}) << "the tree is built";
    index.insert(5, Box{5, 0, 5.5, 1});
    EXPECT_EQ(index.query(Box{5.2, 0.5, 5.2, 0.5}), Ids{5});
    EXPECT_EQ(index.query(Box{4.9, 0, 6.1, 1}), (Ids{5, 6}));
    index.insert(5, Box{2000, 0, 2001, 1});
    EXPECT_EQ(index.query(Box{5.2, 0.5, 5.2, 0.5}), Ids{});
    EXPECT_EQ(index.query(Box{2000.5, 0.5, 2000.5, 0.5}), Ids{5});
    index.remove(5);
    EXPECT_EQ(index.query(Box{2000.5, 0.5, 2000.5, 0.5}), Ids{});
    EXPECT_EQ(index.size(), 999U);
}

// A command run again erases every entity it made and makes them anew, with
// no query between: the dead entries are dropped while the new ones come in,
// and the index answers as if it had been made afresh.
TEST(SpatialIndex, entitiesReplacedWithoutAQueryBetweenAreFoundAndTheOldOnesGone)
{
    SpatialIndex index;
    constexpr SpatialIndex::Id kCount = 5000;
    const auto boxOf = [](SpatialIndex::Id k) {
        const double x = static_cast<double>(k % 100) * 10.0;
        const double y = static_cast<double>(k / 100) * 10.0;
        return Box{x, y, x + 2.0, y + 2.0};
    };
    for (SpatialIndex::Id k = 0; k < kCount; ++k)
        index.insert(k, boxOf(k));
    ASSERT_EQ(index.query(Box{0, 0, 1, 1}), Ids{0});
    for (SpatialIndex::Id run = 1; run <= 3; ++run) {
        for (SpatialIndex::Id k = 0; k < kCount; ++k)
            index.remove((run - 1) * kCount + k);
        for (SpatialIndex::Id k = 0; k < kCount; ++k)
            index.insert(run * kCount + k, boxOf(k));
    }
    EXPECT_EQ(index.size(), kCount);
    EXPECT_EQ(index.query(Box{0, 0, 1, 1}), Ids{3 * kCount});
    EXPECT_EQ(index.query(Box{991, 491, 991.5, 491.5}), Ids{4 * kCount - 1});
    const Ids all = index.ids();
    ASSERT_EQ(all.size(), kCount);
    EXPECT_EQ(all.front(), 3 * kCount);
    EXPECT_EQ(all.back(), 4 * kCount - 1);
    EXPECT_TRUE(index.query(Box{-5, -5, -1, -1}).empty());
}

// Many inserts, moves and removals (so runs of entries are built into trees,
// joined and rebuilt, and queried beside the list of recent entries),
// compared with a plain scan; the bounds shrink when an outer entry goes, and
// each id keeps its own box while the trees reorder the entries.
TEST(SpatialIndex, agreesWithAPlainScanThroughRebuilds)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(500000.0, 501000.0);
    std::uniform_real_distribution<double> size(0.0, 20.0);
    const auto randomBox = [&] {
        const double x = coord(rng);
        const double y = coord(rng) + 3500000.0;
        return Box{x, y, x + size(rng), y + size(rng)};
    };
    SpatialIndex index;
    std::map<SpatialIndex::Id, Box> truth;
    const auto check = [&](int step) {
        for (int q = 0; q < 5; ++q) {
            Box window = randomBox();
            window.maxX += 30;
            Ids expected;
            for (const auto& [id, b] : truth)
                if (overlaps(b, window))
                    expected.push_back(id);
            ASSERT_EQ(index.query(window), expected) << "after step " << step;
        }
        ASSERT_EQ(index.size(), truth.size());
        Box all;
        for (const auto& entry : truth)
            include(all, entry.second);
        const Box b = index.bounds();
        ASSERT_TRUE(b.minX == all.minX && b.minY == all.minY && b.maxX == all.maxX
                    && b.maxY == all.maxY)
            << "bounds after step " << step;
        for (SpatialIndex::Id id = 0; id < 12000; ++id) {
            const auto it = truth.find(id);
            ASSERT_EQ(index.contains(id), it != truth.end()) << id << " after step " << step;
            const Box own = index.boxOf(id);
            if (it != truth.end()) {
                ASSERT_TRUE(own.minX == it->second.minX && own.maxY == it->second.maxY)
                    << "box of " << id << " after step " << step;
            }
        }
    };
    for (int step = 1; step <= 20000; ++step) {
        const SpatialIndex::Id id = rng() % 12000;
        if (rng() % 5 == 0) {
            index.remove(id);
            truth.erase(id);
        } else {
            const Box b = randomBox();
            index.insert(id, b);
            truth[id] = b;
        }
        if (step % 97 == 0)
            check(step);
    }
    Ids all;
    for (const auto& entry : truth)
        all.push_back(entry.first);
    EXPECT_EQ(index.ids(), all);
}

// Random boxes of many seeds: points, small boxes and boxes sharing their
// sides (on grid lines), crowded and scattered, round the origin and at
// national-grid coordinates, ids small and near the top of their range;
// inserted, moved and removed through many rebuilds, the windows on the
// boxes' own sides: every window answered as a plain scan answers it.
TEST(SpatialIndex, agreesWithAPlainScanOnRandomBoxesOfManySeeds)
{
    for (const testsupport::PlaceCase& c : testsupport::placeCases()) {
        const std::string name = testsupport::nameOf(c);
        testsupport::RandomPlaces places(c, 0.5, 500);
        const auto randomBox = [&] {
            const cad::Point a = places.next();
            if (places.pick(8) == 0)
                return Box{};
            const cad::Point b = places.pick(3) == 0 ? a : places.beside(a, 4.0);
            return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                       std::max(a.y, b.y)};
        };
        const auto randomId = [&] {
            const auto k = static_cast<SpatialIndex::Id>(places.pick(1500));
            return k % 3 == 0 ? 0xFFFFFFFEu - k : k;
        };
        SpatialIndex index;
        std::map<SpatialIndex::Id, Box> truth;
        for (int step = 1; step <= 3000; ++step) {
            const SpatialIndex::Id id = randomId();
            if (places.pick(4) == 0) {
                index.remove(id);
                truth.erase(id);
            } else {
                const auto same = truth.find(id);
                const Box b =
                    same != truth.end() && places.pick(4) == 0 ? same->second : randomBox();
                index.insert(id, b);
                truth[id] = b;
            }
            if (step % 150 != 0)
                continue;
            ASSERT_EQ(index.size(), truth.size()) << name << ", step " << step;
            for (int q = 0; q < 20; ++q) {
                // Windows: random, a point, or the box of an entry itself.
                Box window = randomBox();
                if (q % 4 == 0 && !truth.empty())
                    window = std::next(truth.begin(),
                                       static_cast<std::ptrdiff_t>(places.pick(truth.size())))
                                 ->second;
                Ids expected;
                for (const auto& [i, b] : truth)
                    if (overlaps(b, window))
                        expected.push_back(i);
                ASSERT_EQ(index.query(window), expected)
                    << name << ", step " << step << ", window " << window.minX << "," << window.minY
                    << " " << window.maxX << "," << window.maxY;
            }
            for (int q = 0; q < 20; ++q) {
                const SpatialIndex::Id i = randomId();
                const auto it = truth.find(i);
                ASSERT_EQ(index.contains(i), it != truth.end()) << name << ", id " << i;
                if (it != truth.end()) {
                    const Box own = index.boxOf(i);
                    ASSERT_TRUE(own.minX == it->second.minX && own.minY == it->second.minY
                                && own.maxX == it->second.maxX && own.maxY == it->second.maxY)
                        << name << ", box of " << i;
                }
            }
        }
    }
}

} // namespace
