// The order of the path rows by name: the selection that settles one row
// after the other, greatest name first, found with a tree.
#include "network/name_order.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using network::descendingByName;

// The selection step by step, as the rows are compared: for row r the rows
// from the last down to r, a row replacing the best only with a greater name.
std::vector<std::int32_t> byScans(const std::vector<std::string>& names)
{
    const auto m = static_cast<std::int32_t>(names.size()) - 1;
    std::vector<std::int32_t> row(names.size());
    for (std::int32_t p = 0; p <= m; ++p)
        row[static_cast<std::size_t>(p)] = p;
    auto name = [&](std::int32_t place) {
        return names[static_cast<std::size_t>(row[static_cast<std::size_t>(place)])];
    };
    for (std::int32_t r = 1; r <= m; ++r) {
        std::int32_t best = r;
        for (std::int32_t s = m; s >= r; --s)
            if (name(s) > name(best))
                best = s;
        std::swap(row[static_cast<std::size_t>(r)], row[static_cast<std::size_t>(best)]);
    }
    row[0] = 0;
    return row;
}

TEST(descendingByName, leavesTheRowsWhereTheSelectionLeavesThem)
{
    EXPECT_EQ(descendingByName({""}), std::vector<std::int32_t>{0});
    // Row 1 keeps its place when it holds the greatest name; otherwise the
    // highest-numbered row of that name comes up.
    EXPECT_EQ(descendingByName({"", "b", "a", "b"}), (std::vector<std::int32_t>{0, 1, 3, 2}));
    EXPECT_EQ(descendingByName({"", "a", "b", "b"}), (std::vector<std::int32_t>{0, 3, 2, 1}));
    // Character codes: a shorter name before its longer forms, capitals first.
    EXPECT_EQ(descendingByName({"", "01", "0102", "010201", "B", "a"}),
              (std::vector<std::int32_t>{0, 5, 4, 3, 2, 1}));

    std::mt19937 rng(11);
    for (const int size : {2, 3, 7, 40, 300}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<std::string> names{""};
            std::uniform_int_distribution<int> pick(0, round % 2 == 0 ? 3 : 50);
            for (int k = 0; k < size; ++k)
                names.push_back("n" + std::to_string(pick(rng)));
            EXPECT_EQ(descendingByName(names), byScans(names)) << size << " " << round;
        }
    }
}

} // namespace
