// The data-table rows: the row kinds taken from the items' names, the
// cells a step at the downstream manhole brings (drop, second depth and
// cover), the cover as depth less diameter, the placement codes, hidden
// items and the block target, the dividers, and the first manhole of a run.
#include "band_fixture.h"
#include "profile/draw/last_station.h"
#include "profile/draw/table_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::BandRun;

// Line 1 (ground 101.50, invert 100.25, 200 mm, 10 m, station 30 m) drawn
// at x 10 with the data table; only the items named are shown.
struct Table : BandRun {
    explicit Table(std::initializer_list<std::size_t> shown)
    {
        ps.ProfType = 2.0;
        for (std::size_t i = 1; i <= 27; ++i)
            st.cfg.Cfg[i].Shown = std::find(shown.begin(), shown.end(), i) != shown.end() ? -1 : 0;
        line(1).GrDown = 101.5F;
        line(1).InvDown = 100.25F;
        line(1).Dia = 200;
        line(1).Length = 10;
        model::row(st.tables.Calc, 1).Chainage = 30;
        at(1, 10, 23.6);
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& t : paper().texts)
            out.push_back(t.text);
        return out;
    }
};

constexpr std::size_t kDepth = 9, kGrSlope = 10, kCover = 11, kDrop = 12, kKm = 5;

// The drop is the fall into the next pipe, as at the first manhole of a run
// and in the station block; it read negative ("-0.06") for every fall.
TEST(tableRows, addsDropAndSecondDepthAndCoverByTheStepToTheNextPipe)
{
    struct Case {
        float nextInvUp;
        std::vector<std::string> cells;
    };
    for (const Case& c : {Case{100.23F, {"1.25", "1.05"}}, Case{100.22F, {"1.25", "1.05", "0.03"}},
                          Case{100.19F, {"1.25", "1.31", "1.05", "1.11", "0.06"}},
                          Case{100.31F, {"1.25", "1.19", "1.05", "0.99", "-0.06"}}}) {
        Table b({kDepth, kCover, kDrop});
        b.line(2).InvUp = c.nextInvUp;
        profile::tableRows(b.run);
        EXPECT_EQ(b.texts(), c.cells) << c.nextInvUp;
    }
}

TEST(tableRows, takesTheRowKindFromTheNameOfItemsOneToSixteen)
{
    struct Case {
        std::size_t item;
        const char* name;
        float length;
        std::vector<std::string> cells;
    };
    // Qdesign: a row of the pipe's values, as the block target fills it
    for (const Case& c : {Case{kCover, " cover ", 10, {"1.05"}}, Case{14, "Qdesign", 10, {"0"}},
                          Case{17, "Cover", 10, {}}, Case{kGrSlope, "Gr.Slope", 10, {"10.0"}},
                          Case{kGrSlope, "Gr.Slope", 0, {}}}) { // an empty cell: no text
        Table b({c.item});
        b.st.cfg.Cfg[c.item].Name = c.name;
        b.line(1).GrUp = 101.6F;
        b.line(1).Length = c.length;
        b.line(2).InvUp = 100.25F; // leaving level: one cell per kind
        profile::tableRows(b.run);
        EXPECT_EQ(b.texts(), c.cells) << c.name << c.length;
    }
}

// In the block target the values go into the blocks' attributes
// (test_table_blocks.cpp); without a block to take one a value is a plain
// text where the line and text target writes it, and no divider is drawn.
TEST(tableRows, drawsNothingForHiddenItemsAndNoDividersInTheBlockTarget)
{
    Table hidden({});
    profile::tableRows(hidden.run);
    EXPECT_TRUE(hidden.paper().texts.empty());
    EXPECT_TRUE(hidden.paper().lines.empty());

    Table lineText({kDepth, kKm});
    profile::tableRows(lineText.run);
    Table blocks({kDepth, kKm});
    blocks.ps.DrawMode = profile::kCadBlocks;
    profile::tableRows(blocks.run);
    EXPECT_TRUE(blocks.paper().lines.empty());
    ASSERT_EQ(blocks.texts(), lineText.texts());
    for (std::size_t k = 0; k < blocks.paper().texts.size(); ++k)
        EXPECT_EQ(blocks.paper().texts[k].x, lineText.paper().texts[k].x);
}

TEST(TableCell, placesTheTextByItsPlacementCode)
{
    struct Case {
        const char* hpos;
        double x;
    };
    for (const Case c : {Case{"M5", 25}, Case{"m", 30}, Case{"12", 38}, Case{"abc", 50}}) {
        Table b({kDepth});
        b.ps.XFrom = 10;
        b.ps.XTo = 50; // a 40 mm span
        b.st.cfg.Cfg[kDepth].HPos = c.hpos;
        b.ps.CellX = 50;
        b.ps.CellDX = 0;
        b.ps.CellItem = kDepth;
        b.ps.CellText = "x";
        profile::TableCell(b.run);
        const auto p = b.paper();
        ASSERT_EQ(p.texts.size(), 1U);
        EXPECT_NEAR(p.texts[0].x, c.x, 1e-9) << c.hpos;
        EXPECT_NEAR(p.texts[0].y, 58.2 + 0.2, 1e-5);
        EXPECT_TRUE(p.has(50, 58.2 + 1, 50, 58.2)) << c.hpos; // the divider of DivLen 1
    }
}

// A drop row placed "M0" (its default) stood each drop midway along the pipe
// above the manhole, and the drop at the first manhole of a strip half a
// span out in the row-label column. A manhole's value stays at its
// manhole; a pipe's value is still centred in the span.
TEST(TableCell, keepsAManholesValueAtItsManholeWhateverM)
{
    constexpr std::size_t kDistance = 4;
    Table b({kDrop, kDistance});
    b.st.cfg.Cfg[kDrop].HPos = "M0";
    b.st.cfg.Cfg[kDrop].VSpace = 0;
    b.st.cfg.Cfg[kDistance].HPos = "M";
    b.line(1).InvUp = 100.6F;
    b.line(2).InvUp = 100.1F;   // 0.15 down into the next pipe
    b.line(3).InvDown = 100.9F; // 0.30 down from the pipe above
    model::row(b.st.tables.Links, 1).Up = 3;
    b.ps.XFrom = 10;
    b.ps.XTo = 50;
    profile::tableRows(b.run);
    profile::LastStation(b.run);
    const auto p = b.paper();
    ASSERT_NE(p.text("0.15"), nullptr);
    EXPECT_NEAR(p.text("0.15")->x, 50, 1e-9);
    ASSERT_NE(p.text("0.30"), nullptr);
    EXPECT_NEAR(p.text("0.30")->x, 10, 1e-9);
    ASSERT_NE(p.text("10"), nullptr); // the distance, in the middle of the span
    EXPECT_NEAR(p.text("10")->x, 30 - 0.2 - 2.5, 1e-9);
}

TEST(TableCell, closesTheTableAtTheLastPipeOfAPath)
{
    for (const std::int32_t line : {1, 3}) {
        Table b({kDepth});
        b.at(line, 10, 23.6);
        profile::tableRows(b.run);
        const auto& ps = b.ps;
        EXPECT_EQ(b.paper().has(ps.XTo, 58.2 + 1, ps.XTo, 58.2 - 0.2), line == 3) << line;
    }
}

TEST(startStationRows, showTheFirstManholeAtItsOwnStation)
{
    Table b({kKm, kDepth, kCover});
    b.line(1).GrUp = 101.9F;
    b.line(1).InvUp = 100.4F;
    profile::LastStation(b.run);
    profile::tableRows(b.run);
    const auto p = b.paper();
    ASSERT_NE(p.text("0+030"), nullptr);
    EXPECT_NEAR(p.text("0+030")->x, 10, 1e-9); // KM's HPos "" and VSpace 0: on the manhole line
    ASSERT_NE(p.text("0+020"), nullptr);
    EXPECT_NEAR(p.text("0+020")->x, b.ps.XTo, 1e-9);
    EXPECT_NE(p.text("1.50"), nullptr); // depth at the first manhole
    EXPECT_NE(p.text("1.30"), nullptr); // its cover: depth less the diameter
}

} // namespace
