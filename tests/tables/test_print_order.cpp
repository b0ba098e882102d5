// The listing's print order: laterals by name, each walked from its head;
// lines the walks do not reach.
#include "model/progress.h"
#include "model/report.h"
#include "model/tables.h"
#include "tables/print_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Net {
    model::Tables t;
    model::Recorder out;
    model::Progress progress{nullptr, nullptr};

    explicit Net(const std::vector<std::string>& laterals)
    {
        const auto n = static_cast<std::int32_t>(laterals.size());
        model::resizeEmpty(t.Lines, n);
        model::resizeEmpty(t.Links, n);
        model::resizeEmpty(t.Calc, n);
        t.nL = n;
        for (std::int32_t i = 1; i <= n; ++i)
            t.Lines[static_cast<std::size_t>(i)].Latral = laterals[static_cast<std::size_t>(i - 1)];
    }
    // Line `up` flows into `down`; `main`: it is the main upstream line there.
    void flows(std::int32_t up, std::int32_t down, bool main = true)
    {
        t.Links[static_cast<std::size_t>(up)].Down = down;
        if (main)
            t.Links[static_cast<std::size_t>(down)].Up = up;
    }
    std::vector<std::int32_t> order() { return tables::printOrder(t, out, progress); }
};

TEST(PrintOrder, takesTheLateralsByNameEachFromItsHeadToWhereItJoins)
{
    // B: lines 1, 2, 3; A: lines 4, 5, line 5 joining line 2 from the side.
    Net net({"B", "B", "B", "A", "A"});
    net.flows(1, 2);
    net.flows(2, 3);
    net.flows(4, 5);
    net.flows(5, 2, false);
    EXPECT_EQ(net.order(), (std::vector<std::int32_t>{4, 5, 1, 2, 3}));
    EXPECT_TRUE(net.out.logs().empty());
}

TEST(PrintOrder, equalNamesGoByLineNumberAndTrailingBlanksCount)
{
    // The whole 40-character names are compared: "A" followed by blanks comes
    // before "A-1", the blank being the smaller character.
    Net net({"A-1", "A", "A"});
    EXPECT_EQ(net.order(), (std::vector<std::int32_t>{2, 3, 1}));
}

TEST(PrintOrder, linesInALoopFollowInLineOrderOnceAndAreReported)
{
    // Lines 2, 3 and 4 form a ring: none of them is a head.
    Net net({"A", "R", "R", "R"});
    net.flows(2, 3);
    net.flows(3, 4);
    net.flows(4, 2);
    EXPECT_EQ(net.order(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(net.out.logs(),
              std::vector<std::string>{
                  "Out To file: 3 lines are reached from no lateral head (a loop in the links); "
                  "they are listed at the end in line order, the first line 2"});
}

} // namespace
