// The upstream station of a run: its level labels with the arriving line's
// invert, the manhole name in each target, and the "TEXT1" block with its
// exact tags, its drop from the main upstream line and its cover.
#include "band_fixture.h"
#include "profile/draw/last_station.h"
#include "profile_blocks.h"

#include <gtest/gtest.h>

namespace {

using testsupport::BandRun;
using Kind = testsupport::CanvasRecorder::Item::Kind;

const char* const kStationTags[] = {"STAITION/MANHOLE",
                                    "GROUND.ELEVATION",
                                    "INVERT1",
                                    "INVERT.ELEVATION",
                                    "KM",
                                    "DEPTH",
                                    "DEPTH1",
                                    "DROP",
                                    "COVER"};

// Line 2 (ground 101.50, invert 100.25, 200 mm, station 21 m) at x 40, line
// 1 arriving `arrives` m above its invert.
struct Station : BandRun {
    explicit Station(float arrives)
    {
        line(2).From = " MH-5";
        line(2).GrUp = 101.5F;
        line(2).InvUp = 100.25F;
        line(2).Dia = 200;
        line(1).InvDown = 100.25F + arrives;
        at(2, 40, 23.6);
    }
    std::map<std::string, std::string> block()
    {
        cad::Block def = doc().Blocks().Add({0, 0, 0}, "TEXT1");
        double y = 0;
        for (const char* tag : kStationTags)
            def.AddAttribute(1, 0, tag, {0, y -= 2, 0}, tag, "?");
        ps.DrawMode = profile::kCadBlocks;
        profile::LastStation(run);
        const auto blocks = testsupport::inserts(st.cad.PSpace, "TEXT1");
        if (blocks.size() != 1)
            return {};
        return testsupport::attributes(blocks[0]);
    }
};

TEST(LastStation, labelsTheArrivingInvertFirstWhereItArrivesApart)
{
    struct Case {
        float arrives;
        std::vector<std::string> labels;
    };
    for (const Case& c :
         {Case{0.015F, {"I.E. 100.26", "I.E. 100.25"}}, Case{0.005F, {"I.E. 100.25"}}}) {
        Station b(c.arrives);
        b.ps.ProfType = 1.0;
        b.ps.DrawMode = profile::kScreen;
        profile::LastStation(b.run);
        std::vector<std::string> labels;
        for (const auto& i : b.canvas.of(Kind::Text))
            if (i.text.rfind("I.E. ", 0) == 0)
                labels.push_back(i.text);
        EXPECT_EQ(labels, c.labels) << c.arrives;
    }
}

TEST(LastStation, namesTheManholeOnTheScreenAlwaysAndElsewhereByItsItem)
{
    for (const std::int16_t mode : {profile::kScreen, profile::kCadEntities}) {
        Station b(0);
        b.ps.ProfType = 1.0;
        b.ps.DrawMode = mode;
        b.st.cfg.Cfg[1].Shown = 0;
        profile::LastStation(b.run);
        bool named = b.paper().hasText("MH-5" + std::string(15, ' '));
        for (const auto& i : b.canvas.of(Kind::Text))
            named = named || i.text == "MH-5" + std::string(15, ' ');
        EXPECT_EQ(named, mode == profile::kScreen);
    }
}

// Levels lost their trailing zeros ("101.5" in the block, "101.50" in the
// table's column of the same station): every level is written to two
// decimals. The block takes the values of the table's column: the arriving
// invert first, the pipe's own second, a second depth only beyond 0.05 m.
TEST(LastStation, fillsTheStationBlockByExactTags)
{
    Station b(0.015F);
    const auto a = b.block();
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.at("STAITION/MANHOLE"), "MH-5");
    EXPECT_EQ(a.at("GROUND.ELEVATION"), "101.50");
    EXPECT_EQ(a.at("INVERT1"), "100.25");
    EXPECT_EQ(a.at("INVERT.ELEVATION"), "100.26");
    EXPECT_EQ(a.at("KM"), "0+021");
    EXPECT_EQ(a.at("DEPTH"), "1.25");
    EXPECT_EQ(a.at("DEPTH1"), "");
    EXPECT_EQ(a.at("DROP"), "");
    EXPECT_EQ(a.at("COVER"), "1.05"); // depth less the diameter
    EXPECT_TRUE(b.paper().texts.empty());
    EXPECT_EQ(Station(0.06F).block().at("DEPTH1"), "1.19");
}

// The block appended the drops of the lines joining the pipe, which end at
// its downstream manhole: a head manhole showed ",-0.13", a value of the
// next manhole. The drop is the main upstream line's, as the data-table row
// of every other target writes it.
TEST(LastStation, writesTheMainLinesDropAsTheTableRowDoesAndNoneOfAJoiningLine)
{
    struct Case {
        float main, join;
        const char* drop;
    };
    for (const Case c : {Case{0, 0.3F, ""}, Case{0.05F, 0.3F, "0.05"}, Case{0.05F, 0.08F, "0.05"},
                         Case{-0.13F, 0, "-0.13"}, Case{0.02F, 0.3F, ""}}) {
        Station b(c.main);
        b.line(3).InvDown = 100.25F + c.join;
        model::row(b.st.tables.Links, 2).Join2 = 3;
        EXPECT_EQ(b.block().at("DROP"), c.drop) << c.main << ' ' << c.join;

        Station rows(c.main);
        rows.line(3).InvDown = 100.25F + c.join;
        model::row(rows.st.tables.Links, 2).Join2 = 3;
        rows.ps.ProfType = 2.0;
        rows.ps.DrawMode = profile::kCadEntities;
        profile::LastStation(rows.run);
        const std::string drop = c.drop;
        EXPECT_EQ(rows.paper().hasText(drop), !drop.empty()) << c.main << ' ' << c.join;
    }
}

// At a path head the table's column holds the pipe's invert once, in its
// first place: the block has it as the leaving invert there.
TEST(LastStation, leavesTheArrivalValuesEmptyAtAPathHead)
{
    Station b(0.5F);
    b.at(1, 10, 23.6);
    b.line(1).From = "MH-1";
    b.line(1).InvUp = 121.7F;
    const auto a = b.block();
    EXPECT_EQ(a.at("INVERT.ELEVATION"), "");
    EXPECT_EQ(a.at("INVERT1"), "121.70");
    EXPECT_EQ(a.at("DEPTH1"), "");
    EXPECT_EQ(a.at("DROP"), "");
    EXPECT_EQ(b.ps.Inv2Text, "");
}

// Station tags are compared exactly: a tag another CAD program wrote in
// other letters stays empty.
TEST(LastStation, leavesATagDifferingInCaseEmpty)
{
    BandRun b(testsupport::fixture("text1.dxf"));
    b.ps.DrawMode = profile::kCadBlocks;
    b.at(2, 40, 23.6);
    profile::LastStation(b.run);
    const auto blocks = testsupport::inserts(b.st.cad.PSpace, "TEXT1");
    ASSERT_EQ(blocks.size(), 1U);
    const auto a = testsupport::attributes(blocks[0]);
    EXPECT_EQ(a.at("STAITION/MANHOLE"), "MH2");
    EXPECT_EQ(a.at("DEPTH"), "2.00");
    EXPECT_EQ(a.at("Depth"), "");
}

} // namespace
