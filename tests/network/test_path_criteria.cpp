/*
 * Tests the builders that renumber the path table by a criterion: lateral name, downstream invert,
 * diameter, drawing level, length, and the list that runs a builder by its index. Each test makes
 * a small network with the `Net` fixture and links it with `connect`. It then runs one builder and
 * compares each row's first line, each line's `PathNo` and the junction's main upstream link
 * (`Up`) with traced numbers.
 */
#include "model/rows.h"
#include "network/connect.h"
#include "network/makepath.h"
#include "network/path_criteria.h"
#include "network_fixture.h"
#include "platform/cad/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using network::Outcome;
using networktest::Net;

// An `ASSERT_EQ` in a void helper returns only from the helper on failure, so the calling test
// goes on running.
void linkAll(Net& n) { ASSERT_EQ(network::connect(n.net), Outcome::Completed); }

network::SheetOptions sheets(const Net& n) { return network::sheetOptionsOf(n.st); }

// Column 1 of rows 1..nPath gives the path order that the tests compare.
std::vector<std::int32_t> firstLines(const Net& n)
{
    std::vector<std::int32_t> v;
    for (std::int32_t p = 1; p <= n.t.nPath; ++p)
        v.push_back(n.path(p, 1));
    return v;
}

// Separate one-line paths named as given, numbered in that order.
void namedPaths(Net& n, const std::vector<std::string>& names)
{
    for (std::size_t k = 0; k < names.size(); ++k) {
        const double y = 100.0 * static_cast<double>(k);
        n.add(0, y, 50, y, "A" + std::to_string(k), "B" + std::to_string(k), names[k]);
    }
    linkAll(n);
}

TEST(PathCriteria, latNameSortsThePathsByName)
{
    struct Case {
        std::vector<std::string> names;
        std::vector<std::int32_t> order;
    };
    const std::vector<Case> cases{
        {{"D", "A", "B", "C"}, {2, 3, 4, 1}},
        {{"B", "A", "C"}, {2, 1, 3}},
        {{"", "b", "B", " A "}, {4, 3, 2, 1}}, // by character code, empty last
    };
    for (const Case& c : cases) {
        Net n;
        namedPaths(n, c.names);
        EXPECT_EQ(network::makepathname(n.net, sheets(n)), Outcome::Completed);
        EXPECT_EQ(firstLines(n), c.order) << c.names[0];
        // Each path has one line, so its row's last line (column 2) equals its first line, and
        // that line's `PathNo` is its new row.
        for (std::int32_t p = 1; p <= n.t.nPath; ++p) {
            EXPECT_EQ(n.link(n.path(p, 1)).PathNo, p);
            EXPECT_EQ(n.path(p, 2), n.path(p, 1));
        }
        EXPECT_EQ(n.path(1, 3), 1); // sheets cut in the new order
    }
}

// Lines 1, 2 and 3 (named A, B, C) enter the start of line 4 (named D), which
// runs to the outlet. Every name differs, so no walk re-points the junction:
// the three entering lines are the paths, and no path reaches line 4.
struct Junction : Net {
    Junction()
    {
        add(0, 50, 50, 0, "MH1", "MH0", "A");
        add(0, -50, 50, 0, "MH2", "MH0", "B");
        add(0, 0, 50, 0, "MH3", "MH0", "C");
        add(50, 0, 100, 0, "MH0", "MH9", "D");
        linkAll(*this);
    }
};

TEST(PathCriteria, depthAndDiaChooseTheMainUpstreamLineAndOrderThePaths)
{
    struct Case {
        const char* what;
        std::vector<float> value; // InvDown or Dia of lines 1..4
        bool byDia;
        std::int32_t upOf4;
        std::vector<std::int32_t> order;
    };
    const std::vector<Case> cases{
        {"lowest invert", {10.5F, 10.2F, 10.4F, 9}, false, 2, {2, 3, 1}},
        {"equal inverts keep the link and the row order", {10, 10, 10, 9}, false, 1, {1, 2, 3}},
        {"largest diameter", {200, 300, 250, 400}, true, 2, {2, 3, 1}},
        {"no diameter comes last", {200, 0, 250, 400}, true, 3, {3, 1, 2}},
    };
    for (const Case& c : cases) {
        Junction n;
        for (std::int32_t i = 1; i <= 4; ++i)
            (c.byDia ? n.line(i).Dia : n.line(i).InvDown) =
                c.value[static_cast<std::size_t>(i - 1)];
        const Outcome ended =
            c.byDia ? network::PathByDia(n.net, sheets(n)) : network::makepathinv(n.net, sheets(n));
        EXPECT_EQ(ended, Outcome::Completed) << c.what;
        EXPECT_EQ(n.link(4).Up, c.upOf4) << c.what;
        EXPECT_EQ(firstLines(n), c.order) << c.what;
        EXPECT_EQ(n.link(c.order[0]).PathNo, 1) << c.what;
    }
}

TEST(PathCriteria, colorOrdersByTheLateralLevelInTheDrawing)
{
    Junction n;
    const std::vector<double> levels{2, 1, 2, 1};
    for (std::int32_t i = 1; i <= 4; ++i) {
        // The record uses the DXF xdata group codes: 1001 is the application name, 1000 a string
        // and 1040 a real. Item 7 carries the level, items 8 and 10 are empty text, and every
        // other item is the line's number.
        cad::XData maa{cad::xText(1001, "MAA")};
        for (int item = 1; item <= 10; ++item)
            maa.push_back(
                item == 8 || item == 10
                    ? cad::xText(1000, "")
                    : cad::xReal(1040, item == 7 ? levels[static_cast<std::size_t>(i - 1)] : i));
        model::row(n.t.Ent, i).SetXData(maa);
    }
    EXPECT_EQ(network::PathByLatral(n.net, sheets(n)), Outcome::Completed);
    EXPECT_EQ(n.link(4).Up, 2);
    // Level 1 first, equal levels the higher row first.
    EXPECT_EQ(firstLines(n), (std::vector<std::int32_t>{2, 3, 1}));
}

TEST(PathCriteria, colorChangesNothingForAWorkbookNetworkAndFailsWithoutLevels)
{
    Junction n;
    ASSERT_EQ(network::makepath(n.net), Outcome::Completed);
    const auto before = n.t.Path;
    // In Names mode the builder returns without touching the path table or the single sheet.
    n.net.mode = network::Mode::Names;
    EXPECT_EQ(network::PathByLatral(n.net, sheets(n)), Outcome::Completed);
    EXPECT_EQ(n.t.Path, before);
    EXPECT_EQ(n.t.Sheets.size(), 1U);

    n.net.mode = network::Mode::Points;
    // Without MAA records the Points-mode builder throws `cad::Error`, and the path table must
    // still be unchanged afterwards.
    try {
        static_cast<void>(network::PathByLatral(n.net, sheets(n)));
        ADD_FAILURE() << "no error without levels";
    } catch (const cad::Error& e) {
        EXPECT_EQ(e.number(), cad::kTypeMismatch);
    }
    EXPECT_EQ(n.t.Path, before);
}

TEST(PathCriteria, lengthTakesTheLongestRunsFirst)
{
    // Branches of 30 m (line 1) and 50 m (line 2) join a 100 m trunk (3).
    Net n;
    n.add(0, 30, 50, 0, "MH1", "MH3", "A", 30);
    n.add(0, -30, 50, 0, "MH2", "MH3", "B", 50);
    n.add(50, 0, 150, 0, "MH3", "MH4", "A", 100);
    linkAll(n);
    ASSERT_EQ(network::makepath(n.net), Outcome::Completed);
    EXPECT_EQ(network::PathByLen(n.net, sheets(n)), Outcome::Completed);
    EXPECT_EQ(n.path(1, 1), 2);
    EXPECT_EQ(n.path(1, 2), 3);
    EXPECT_EQ(n.path(2, 1), 1);
    EXPECT_EQ(n.path(2, 2), 1);
    EXPECT_EQ(n.link(3).Up, 2);
    EXPECT_FLOAT_EQ(n.calc(2).Chainage, 150);
    EXPECT_FLOAT_EQ(n.calc(1).Chainage, 30);
    EXPECT_EQ(n.link(1).PathNo, 2);
    EXPECT_EQ(n.out.statuses(), std::vector<std::string>{std::string(22, ' ')});

    Net equal;
    equal.add(0, 0, 50, 0, "A1", "A2", "A", 40);
    equal.add(0, 100, 50, 100, "B1", "B2", "B", 40);
    linkAll(equal);
    ASSERT_EQ(network::makepath(equal.net), Outcome::Completed);
    EXPECT_EQ(network::PathByLen(equal.net, sheets(equal)), Outcome::Completed);
    EXPECT_EQ(firstLines(equal), (std::vector<std::int32_t>{2, 1}));
}

// Index 0 sorts by name. Index 5 ("Package") leaves the order alone while no entity has a PACKAGE
// record.
TEST(PathCriteria, theListRunsTheBuilderOfEachEntry)
{
    EXPECT_EQ(std::string(network::kPathCriteria[0]), "LatName");
    EXPECT_EQ(std::string(network::kPathCriteria[5]), "Package");
    Net n;
    namedPaths(n, {"B", "A"});
    EXPECT_EQ(network::runPathCriterion(n.net, sheets(n), 0), Outcome::Completed);
    EXPECT_EQ(firstLines(n), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(network::runPathCriterion(n.net, sheets(n), 5), Outcome::Completed);
    EXPECT_EQ(firstLines(n), (std::vector<std::int32_t>{2, 1}));
    EXPECT_FALSE(network::hasPackageData(n.t));
    n.t.Ent[1].SetXData({cad::xText(1001, "PACKAGE"), cad::xText(1000, "1")});
    EXPECT_TRUE(network::hasPackageData(n.t));
}

} // namespace
