#include "exchange/lateral_by_len.h"

#include "model/report.h"
#include "model/rows.h"
#include "model/settings.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using network::Outcome;

// A network linked by manhole names, entered row by row as an import
// leaves it: names, diameter, no lateral name.
struct ImportedNet {
    model::Tables t;
    model::Settings settings;
    model::Recorder out;
    model::Progress progress{nullptr, nullptr, std::chrono::milliseconds(0)};
    network::Net net{t, settings, network::Mode::Names, model::Calculation::Other, out, progress};

    std::int32_t add(const std::string& from, const std::string& to, float dia)
    {
        model::SewerLine l;
        l.From = from;
        l.To = to;
        l.Dia = dia;
        l.Length = 10;
        t.Lines.push_back(l);
        t.nL = static_cast<std::int32_t>(t.Lines.size()) - 1;
        model::resizeEmpty(t.Links, t.nL + 10);
        model::resizeEmpty(t.Calc, t.nL + 10);
        return t.nL;
    }
    Outcome run() { return exchange::setlatralbylen(net); }
    std::string name(std::int32_t i) const { return model::row(t.Lines, i).Latral.trimmed(); }
    std::int32_t color(std::int32_t i) const { return model::row(t.Lines, i).Color; }
    std::vector<std::string> pathNames() const
    {
        std::vector<std::string> v;
        for (std::int32_t p = 1; p <= t.nPath; ++p)
            v.push_back(name(static_cast<std::int32_t>(model::row(t.Path, p)[1])));
        return v;
    }
};

TEST(SetLatralByLen, NoLinesNamesNothing)
{
    ImportedNet n;
    ASSERT_EQ(n.run(), Outcome::Completed);
    EXPECT_EQ(n.t.nPath, 0);
    EXPECT_EQ(n.t.Path.size(), 1U);
}

TEST(SetLatralByLen, SingleLinesAndChainsAreOutletPaths)
{
    ImportedNet one;
    one.add("A", "B", 300);
    ASSERT_EQ(one.run(), Outcome::Completed);
    EXPECT_EQ(one.name(1), "01");
    EXPECT_EQ(one.color(1), 1);
    EXPECT_EQ(one.t.nPath, 1);

    ImportedNet chain;
    chain.add("C", "D", 300);
    chain.add("A", "B", 300);
    chain.add("B", "C", 300);
    ASSERT_EQ(chain.run(), Outcome::Completed);
    for (std::int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(chain.name(i), "01") << i;
        EXPECT_EQ(chain.color(i), 1) << i;
    }
    EXPECT_EQ(chain.t.nPath, 1);
}

TEST(SetLatralByLen, TheLargerUpstreamLineContinuesThePath)
{
    ImportedNet n;
    const auto small = n.add("S", "M", 300);
    const auto large = n.add("L", "M", 400);
    const auto out = n.add("M", "O", 500);
    ASSERT_EQ(n.run(), Outcome::Completed);
    EXPECT_EQ(n.name(out), "01");
    EXPECT_EQ(n.name(large), "01");
    EXPECT_EQ(n.color(large), 1);
    EXPECT_EQ(n.name(small), "0101");
    EXPECT_EQ(n.color(small), 2);
    EXPECT_EQ(n.pathNames(), (std::vector<std::string>{"01", "0101"}));
}

TEST(SetLatralByLen, AThirdUpstreamLineIsTwoLevelsOn)
{
    ImportedNet n;
    n.add("A", "M", 200);
    n.add("B", "M", 400);
    n.add("C", "M", 300);
    const auto out = n.add("M", "O", 500);
    ASSERT_EQ(n.run(), Outcome::Completed);
    EXPECT_EQ(n.name(2), "01");
    EXPECT_EQ(n.name(out), "01");
    for (const std::int32_t i : {1, 3}) {
        const std::string name = n.name(i);
        ASSERT_TRUE(name == "0101" || name == "0102") << i << " " << name;
        EXPECT_EQ(n.color(i), name == "0101" ? 2 : 3) << i;
    }
    EXPECT_NE(n.name(1), n.name(3));
}

TEST(SetLatralByLen, EqualDiametersKeepTheMainUpstreamLineOfTheLinking)
{
    for (const float dia : {300.0F, 0.0F}) {
        ImportedNet n;
        n.add("A", "M", dia);
        n.add("B", "M", dia);
        const auto out = n.add("M", "O", dia);
        ASSERT_EQ(n.run(), Outcome::Completed);
        const std::int32_t main = model::row(n.t.Links, out).Up;
        ASSERT_NE(main, 0);
        EXPECT_EQ(n.name(main), "01") << dia;
        EXPECT_EQ(n.name(main == 1 ? 2 : 1), "0101") << dia;
    }
}

TEST(SetLatralByLen, OutletsAreNumberedWithTwoDigits)
{
    ImportedNet n;
    for (int i = 1; i <= 10; ++i)
        n.add("U" + std::to_string(i), "O" + std::to_string(i), 300);
    ASSERT_EQ(n.run(), Outcome::Completed);
    for (std::int32_t i = 1; i <= 9; ++i)
        EXPECT_EQ(n.name(i), "0" + std::to_string(i));
    EXPECT_EQ(n.name(10), "10");
}

// Branches nested seven deep: the branch joining a level-6 path has its
// last line named and coloured 7, the line above it keeps "00" and its
// colour; a second branch higher up the outlet path is "0102"; the paths
// come out ordered by name: "00" first, "010101" before "0102".
TEST(SetLatralByLen, ADeepBranchNamesOnlyItsLastLineAndPathsSortByName)
{
    ImportedNet n;
    std::vector<std::int32_t> branch(8);
    std::int32_t top = 0;
    std::string below = "OUT";
    for (int level = 1; level <= 7; ++level) {
        const std::string node = "N" + std::to_string(level);
        branch[static_cast<std::size_t>(level)] = n.add(node, below, 100);
        top = n.add("U" + std::to_string(level), node, 1000);
        below = node;
    }
    model::row(n.t.Lines, top).Color = 5;
    n.add("V1", "U1", 1000);
    const auto second = n.add("X", "U1", 50);
    ASSERT_EQ(n.run(), Outcome::Completed) << testing::PrintToString(n.out.boxes());

    std::string name = "01";
    for (int level = 1; level <= 7; ++level) {
        const std::int32_t b = branch[static_cast<std::size_t>(level)];
        EXPECT_EQ(n.name(b), name) << level;
        EXPECT_EQ(n.color(b), level) << level;
        name += "01";
    }
    EXPECT_EQ(n.name(top), "00");
    EXPECT_EQ(n.color(top), 5);
    EXPECT_EQ(n.name(second), "0102");
    EXPECT_EQ(n.color(second), 2);
    EXPECT_EQ(n.pathNames(), (std::vector<std::string>{"00", "01", "0101", "010101", "01010101",
                                                       "0101010101", "010101010101", "0102"}));
}

// Paths whose first lines bear one name (branches nested past the sixth
// level keep "00") keep the order they always had: at each row the
// smallest name of the rows from there down, of equal names the last row
// found scanning up from the bottom, the row itself kept when none below
// is smaller. The ordering once compared every row with every row below
// it: an import of 100,000 rows spent a second on it, and more the more
// paths a network has.
TEST(SetLatralByLen, PathsOfEqualNamesKeepTheirOrder)
{
    ImportedNet n;
    std::string below = "OUT";
    for (int level = 1; level <= 7; ++level) {
        const std::string node = "N" + std::to_string(level);
        n.add(node, below, 100);
        n.add("U" + std::to_string(level), node, 1000);
        below = node;
    }
    // Branches of two lines into the level-7 path and the ones above it:
    // their paths are never walked, their first lines keep "00".
    for (int k = 0; k < 5; ++k) {
        const std::string mid = "M" + std::to_string(k);
        n.add(mid, k % 2 == 0 ? "U7" : "N7", 100);
        n.add("H" + std::to_string(k), mid, 100); // lines 16, 18, 20, 22, 24
    }
    ASSERT_EQ(n.run(), Outcome::Completed) << testing::PrintToString(n.out.boxes());
    std::vector<std::int32_t> firsts;
    for (std::int32_t p = 1; p <= n.t.nPath; ++p)
        firsts.push_back(static_cast<std::int32_t>(model::row(n.t.Path, p)[1]));
    EXPECT_EQ(firsts, (std::vector<std::int32_t>{24, 22, 20, 18, 16, 2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(n.pathNames(),
              (std::vector<std::string>{"00", "00", "00", "00", "00", "01", "0101", "010101",
                                        "01010101", "0101010101", "010101010101"}));
}

TEST(SetLatralByLen, ARingIsReportedNotWalked)
{
    ImportedNet n;
    n.add("P", "Q", 300);
    n.add("Q", "P", 300);
    n.add("R", "P", 300);
    EXPECT_NE(n.run(), Outcome::Completed);
    EXPECT_FALSE(n.out.boxes().empty());
}

} // namespace
