// The branch load folded into a main line's copy: densities weighed with the
// own areas as read, populations added, then the areas; a fold whose
// divisor is 0 or less is left out and counted.
#include "capture/branch_loads.h"

#include <gtest/gtest.h>

namespace {

using capture::Branch;
using capture::LineLoads;

// Each case gives the line's own loads, its branches and the two input modes, with the expected
// folded loads and skip counts.
TEST(foldBranches, foldsDensitiesPopulationsAndAreasAsTheInputModesSay)
{
    struct Case {
        const char* what;
        LineLoads own;
        std::vector<Branch> branches;
        int pop1Option, pop2Option;
        LineLoads expected;
        int skipped1 = 0, skipped2 = 0;
    };
    // Area 3 and population/density 400, flagged as the main upstream branch according to the case
    // names.
    const Branch worked{3, 0, 400, 0, true};
    // In the worked example, mode 1 weighs densities: (50 × 2 + 400) / (2 + 3) gives 100 over an
    // area of 5. With own area 0 and the main upstream branch, density 1 stays 50. With own area 0
    // and another branch, 400 / 3 is folded in.
    const std::vector<Case> cases{
        {"worked example: (50 x 2 + 400) / (2 + 3)", {2, 0, 50, 0}, {worked}, 1, 3, {5, 0, 100, 0}},
        {"own area 0: the main upstream branch adds no density 1",
         {0, 0, 50, 0},
         {worked},
         1,
         3,
         {3, 0, 50, 0}},
        {"own area 0: another branch is folded in",
         {0, 0, 50, 0},
         {{3, 0, 400, 0, false}},
         1,
         3,
         {3, 0, 400.0 / 3, 0}},
        {"each density step weighs with the own area, not the grown one",
         {2, 0, 50, 0},
         {worked, {2, 0, 100, 0, false}},
         1,
         3,
         {7, 0, (100 * 2 + 100) / 4.0, 0}},
        {"density 2 of the main upstream branch without a condition on the own area 2",
         {0, 0, 0, 10},
         {{0, 2, 0, 30, true}},
         3,
         1,
         {0, 2, 0, 15}},
        {"population input adds the totals of every branch",
         {1, 1, 5, 7},
         {{1, 2, 10, 20, true}, {1, 3, 100, 200, false}},
         2,
         2,
         {3, 6, 115, 227}},
        {"other modes fold in no population",
         {1, 1, 5, 7},
         {{1, 2, 10, 20, true}},
         4,
         3,
         {2, 3, 5, 7}},
        {"a divisor of 0 leaves the density and is counted",
         {0, 0, 9, 9},
         {{0, 0, 40, 40, false}},
         1,
         1,
         {0, 0, 9, 9},
         1,
         1},
        {"a divisor below 0 too", {1, 0, 9, 0}, {{-2, 0, 40, 0, true}}, 1, 3, {-1, 0, 9, 0}, 1},
    };
    // DOUBLE_EQ allows only rounding-level differences, so each folded value must match its worked
    // result.
    for (const Case& c : cases) {
        const capture::FoldedLoads f =
            capture::foldBranches(c.own, c.branches, c.pop1Option, c.pop2Option);
        EXPECT_DOUBLE_EQ(f.loads.area1, c.expected.area1) << c.what;
        EXPECT_DOUBLE_EQ(f.loads.area2, c.expected.area2) << c.what;
        EXPECT_DOUBLE_EQ(f.loads.pop1, c.expected.pop1) << c.what;
        EXPECT_DOUBLE_EQ(f.loads.pop2, c.expected.pop2) << c.what;
        EXPECT_EQ(f.skipped1, c.skipped1) << c.what;
        EXPECT_EQ(f.skipped2, c.skipped2) << c.what;
    }
}

} // namespace
