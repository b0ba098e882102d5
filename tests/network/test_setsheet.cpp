/*
 * Tests `setsheet`, which lays out each path from its last line upward in positions, in one or two
 * strips per sheet. It writes `Sheets` records and each position's line in `Link.Order`, and puts
 * a path's start position and sheet in path columns 3 and 4. Each test builds separate chains with
 * `paths`, links them and makes the path table, then sets the sheet options in the state before
 * cutting. An empty second record follows when the last sheet's first strip is filled.
 */
#include "network/connect.h"
#include "network/makepath.h"
#include "network/setsheet.h"
#include "network_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using network::Outcome;
using networktest::Net;

// Separate paths, each a chain of lines of the given lengths from its head
// down to its last line, each path named after its row.
void paths(Net& n, const std::vector<std::vector<float>>& lengths)
{
    // Each path lies on its own row 1000 apart in y. Its manhole names chain its lines, and one
    // lateral name per path keeps each path a single row.
    for (std::size_t p = 0; p < lengths.size(); ++p) {
        const double y = 1000.0 * static_cast<double>(p);
        double x = 0;
        for (std::size_t k = 0; k < lengths[p].size(); ++k) {
            const std::string a = "P" + std::to_string(p) + "-" + std::to_string(k);
            const std::string b = "P" + std::to_string(p) + "-" + std::to_string(k + 1);
            n.add(x, y, x + 10, y, a, b, "P" + std::to_string(p), lengths[p][k]);
            x += 10;
        }
    }
    ASSERT_EQ(network::connect(n.net), Outcome::Completed);
    ASSERT_EQ(network::makepath(n.net), Outcome::Completed);
}

// Cuts the sheets by the options the profile window holds in the state.
Outcome cut(Net& n) { return network::setsheet(n.net, network::sheetOptionsOf(n.st)); }

std::vector<float> lines(int count, float length)
{
    return std::vector<float>(static_cast<std::size_t>(count), length);
}

// The size is asserted first so that indexing `want` stays in range. Each record is read as
// Start1, End1, Start2, End2, SheetNo.
void expectSheets(const Net& n, const std::vector<std::vector<std::int32_t>>& want,
                  const std::string& what)
{
    ASSERT_EQ(n.t.Sheets.size(), want.size()) << what;
    for (std::size_t s = 0; s < want.size(); ++s) {
        const model::SheetRec& r = n.t.Sheets[s];
        EXPECT_EQ((std::vector<std::int32_t>{r.Start1, r.End1, r.Start2, r.End2, r.SheetNo}),
                  want[s])
            << what << " sheet " << s;
    }
}

TEST(setsheet, placesOnePathFromItsLastLineUpInOneOrTwoStripsPerSheet)
{
    Net two;
    paths(two, {lines(3, 100)});
    EXPECT_EQ(network::sheetOptionsOf(two.st).MonoSheet, 0.5);
    EXPECT_EQ(cut(two), Outcome::Completed);
    expectSheets(two, {{1, 3, 0, 0, 1}}, "two strips");
    EXPECT_EQ(two.t.nSheet, 1);
    EXPECT_EQ(two.path(1, 3), 1);
    EXPECT_EQ(two.path(1, 4), 0);
    for (std::int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(two.link(k).Order, 4 - k) << k;
        EXPECT_EQ(two.calc(k).Sheet, 0) << k;
    }
    EXPECT_TRUE(two.boxes().empty());

    // When `DivLen` is 1 or 2, `MonoSheet` takes that value and the lines go into the second
    // strip's fields.
    for (const float divLen : {1.0F, 2.0F}) {
        Net one;
        one.st.cfg.Cfg[26].DivLen = divLen;
        paths(one, {lines(3, 100)});
        EXPECT_EQ(network::sheetOptionsOf(one.st).MonoSheet, divLen);
        EXPECT_EQ(cut(one), Outcome::Completed);
        expectSheets(one, {{0, 0, 1, 3, 1}, {0, 0, 0, 0, 0}}, "one strip");
        EXPECT_EQ(one.t.nSheet, 1);
    }
}

TEST(setsheet, cutsStripsAtTheSheetLengthWithoutSplittingALine)
{
    struct Case {
        const char* what;
        std::int32_t sheetOpt;
        float custom;
        std::vector<std::vector<float>> lengths;
        std::vector<std::vector<std::int32_t>> sheets;
    };
    const std::vector<Case> cases{
        {"ten lines of 100 on 700", 0, 0, {lines(10, 100)}, {{1, 7, 8, 10, 1}, {0, 0, 0, 0, 0}}},
        {"exactly full", 0, 0, {lines(7, 100)}, {{1, 7, 0, 0, 1}}},
        {"280 m", 2, 0, {lines(5, 100)}, {{1, 2, 3, 4, 1}, {5, 5, 0, 0, 2}}},
        {"custom 450.5 m", 3, 450.5F, {lines(5, 100)}, {{1, 4, 5, 5, 1}, {0, 0, 0, 0, 0}}},
        {"1400 m", 1, 0, {lines(10, 100)}, {{1, 10, 0, 0, 1}}},
        {"a line longer than the sheet alone",
         0,
         0,
         {{100, 800, 100}},
         {{1, 1, 2, 2, 1}, {3, 3, 0, 0, 2}}},
        {"a fit test giving exactly the sheet fails",
         0,
         0,
         {lines(6, 100), {50}},
         {{1, 6, 7, 7, 1}, {0, 0, 0, 0, 0}}},
        {"a fit test below the sheet passes", 0, 0, {lines(6, 100), {49}}, {{1, 7, 0, 0, 1}}},
        {"a long last line starts a fresh strip",
         0,
         0,
         {{100}, {650}},
         {{1, 1, 2, 2, 1}, {0, 0, 0, 0, 0}}},
        {"allowance 50 on 1400", 1, 0, {lines(13, 100), {41}}, {{1, 14, 0, 0, 1}}},
        {"allowance 60 on 1400",
         4,
         0,
         {lines(13, 100), {41}},
         {{1, 13, 14, 14, 1}, {0, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        Net n;
        n.st.run.SheetOpt = c.sheetOpt;
        // Option 3 reads its custom sheet length from this field.
        n.st.cfg.Cfg[26].Rotate = c.custom;
        paths(n, c.lengths);
        EXPECT_EQ(cut(n), Outcome::Completed) << c.what;
        expectSheets(n, c.sheets, c.what);
        EXPECT_TRUE(n.boxes().empty()) << c.what;
    }
}

TEST(setsheet, aPathThatDoesNotFitLetsALaterOneGoFirst)
{
    // 500 m on the strip, allowance 50 for the one path started: path 2
    // (200 m) gives 750, path 3 (100 m) 650.
    Net n;
    paths(n, {lines(5, 100), {200}, {100}});
    EXPECT_EQ(cut(n), Outcome::Completed);
    EXPECT_EQ(n.path(1, 3), 1);
    EXPECT_EQ(n.path(3, 3), 6);
    EXPECT_EQ(n.path(2, 3), 7);
    EXPECT_EQ(n.link(6).Order, 7);
    EXPECT_EQ(n.link(7).Order, 6);
    expectSheets(n, {{1, 6, 7, 7, 1}, {0, 0, 0, 0, 0}}, "passed over");
    EXPECT_EQ(n.calc(6).Sheet, 0);
}

TEST(setsheet, reportsEachPathItCouldNotPlace)
{
    Net n;
    paths(n, {{100}, {100}, {100}});
    // A NaN chainage fails every fit comparison, so each of paths 2 and 3 yields one message box.
    // The start position of every unplaced path stays 0.
    n.calc(2).Chainage = std::numeric_limits<float>::quiet_NaN(); // fits nowhere
    n.calc(3).Chainage = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(cut(n), Outcome::Error);
    EXPECT_EQ(n.boxes(), (std::vector<std::string>{"Error in sheetting", "Error in sheetting"}));
    EXPECT_EQ(n.path(1, 3), 1);
    EXPECT_EQ(n.path(2, 3), 0);
}

TEST(setsheet, withoutPathsLeavesOneEmptySheet)
{
    Net n;
    // With no lines, `setsheet` still leaves one all-zero record and counts one sheet.
    ASSERT_EQ(network::makepath(n.net), Outcome::Completed);
    EXPECT_EQ(cut(n), Outcome::Completed);
    expectSheets(n, {{0, 0, 0, 0, 0}}, "no paths");
    EXPECT_EQ(n.t.nSheet, 1);
    EXPECT_TRUE(n.boxes().empty());
}

} // namespace
