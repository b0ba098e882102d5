#include "platform/cad/geometry/id_table.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

namespace {

using cad::geom::IdTable;

// Inserts, overwrites and removals over ids that share their home places
// (multiples of a large power of two), ids at both ends of the 32-bit range
// and ids packed together, across many growths of the table and clusters
// that wrap past its end: every id is found at its position or not at all.
TEST(IdTable, findsEveryIdThroughGrowthRemovalAndReinsertion)
{
    std::vector<std::uint32_t> ids = {0, 1, 0xFFFFFFFFu, 0xFFFFFFFEu};
    for (std::uint32_t k = 1; k < 1500; ++k)
        ids.push_back(k << 20);
    for (std::uint32_t k = 2; k < 3000; ++k)
        ids.push_back(k);
    std::mt19937 rng(11);
    IdTable table;
    std::unordered_map<std::uint32_t, std::uint32_t> truth;
    for (int step = 1; step <= 60000; ++step) {
        const std::uint32_t id = ids[rng() % ids.size()];
        if (rng() % 3 == 0) {
            table.erase(id);
            truth.erase(id);
        } else {
            const std::uint32_t position = rng() % 1000000;
            table.set(id, position);
            truth[id] = position;
        }
        if (step % 1000 == 0) {
            ASSERT_EQ(table.size(), truth.size()) << "after step " << step;
            for (const std::uint32_t x : ids) {
                const auto it = truth.find(x);
                ASSERT_EQ(table.find(x), it == truth.end() ? IdTable::kNone : it->second)
                    << "id " << x << " after step " << step;
            }
        }
    }
    for (const std::uint32_t x : ids)
        table.erase(x);
    EXPECT_EQ(table.size(), 0U);
    EXPECT_EQ(table.find(0), IdTable::kNone);
    table.set(7, 3);
    EXPECT_EQ(table.find(7), 3U);
    table.clear();
    EXPECT_EQ(table.find(7), IdTable::kNone);
}

// Many seeds, each with ids of another kind: consecutive runs, multiples of
// large powers of two (one home place for many), random 32-bit ids; the
// table grown from empty and emptied again several times over.
TEST(IdTable, agreesWithAPlainMapOverManySeeds)
{
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        std::mt19937 rng(seed);
        std::vector<std::uint32_t> ids;
        for (std::uint32_t k = 0; k < 2000; ++k)
            ids.push_back(seed % 3 == 0   ? k + seed * 1000003u
                          : seed % 3 == 1 ? (k + 1) << (12 + seed % 19)
                                          : static_cast<std::uint32_t>(rng()));
        IdTable table;
        std::unordered_map<std::uint32_t, std::uint32_t> truth;
        for (int round = 0; round < 3; ++round) {
            for (int step = 1; step <= 6000; ++step) {
                const std::uint32_t id = ids[rng() % ids.size()];
                if (rng() % 4 == 0) {
                    table.erase(id);
                    truth.erase(id);
                } else {
                    const std::uint32_t position = rng() % 0xFFFFFFFEu;
                    table.set(id, position);
                    truth[id] = position;
                }
            }
            ASSERT_EQ(table.size(), truth.size()) << "seed " << seed;
            for (const std::uint32_t x : ids) {
                const auto it = truth.find(x);
                ASSERT_EQ(table.find(x), it == truth.end() ? IdTable::kNone : it->second)
                    << "seed " << seed << ", id " << x;
            }
            for (const std::uint32_t x : ids)
                if (rng() % 8 != 0) {
                    table.erase(x);
                    truth.erase(x);
                }
        }
    }
}

} // namespace
