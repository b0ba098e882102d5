// The downstream connections: the stub of the downstream line where the run
// leaves the pipe (its level form for a pump station, its mirror for right
// to left, its texts and the "NEXT-Last" block, the station label), the
// closed outlet, the stub of an outer line with its package, and the gaps
// the driver leaves after them.
#include "band_fixture.h"
#include "profile/draw/downstream.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/pipe_labels.h"
#include "profile_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::BandRun;

// Line 1 drawn at x 10 where its run ends, the strip's last pipe; line 2
// leaves its downstream manhole towards MH-12 (300 mm at 0.0045, path 3,
// sheet index 6 of a set starting at 1, station 21 m).
struct Leaving : BandRun {
    explicit Leaving(std::int16_t dir = 0)
    {
        ps.BaseY = 10; // the band's foot under the pipe
        ps.PosTo = 3;
        ps.DrawDir = dir;
        ps.SheetBase = 1;
        line(2).To = "MH-12";
        line(2).Slope = 0.0045F;
        line(2).Package = 5;
        model::row(st.tables.Links, 2).PathNo = 3;
        model::row(st.tables.Calc, 2).Sheet = 6;
        at(1, 10, 23.6);
        ps.NextInvRel = 21.5;
        ps.GrDownRel = 23.5;
        ps.CrownDownRel = 21.8;
        ps.ProfType = 1.0;
        profile::pipeLabels(run); // the target's affixes
    }
};

TEST(runEnd, drawsTheStubOfTheDownstreamLineWithItsTexts)
{
    for (const double pathNo : {0.0, 1.0}) {
        Leaving b;
        b.ps.ShowPathNo = pathNo;
        b.ps.ShowRefs = true;
        profile::runEnd(b.run);
        const auto& ps = b.ps;
        EXPECT_NEAR(ps.StubInvY, 21.5 - 0.045, 1e-7);
        EXPECT_DOUBLE_EQ(ps.StubEndX, ps.XTo + 10);
        const auto p = b.paper();
        EXPECT_TRUE(p.has(ps.XTo + 1, 21.5, ps.XTo + 1, 23.5));
        EXPECT_TRUE(p.has(ps.XTo - 1, 21.5, ps.XTo + 10, ps.StubInvY));
        EXPECT_TRUE(p.has(ps.XTo + 1, ps.StubCrownMh, ps.XTo + 10, ps.StubCrownY));
        const std::string to = pathNo == 1 ? "TO MH-12(3)" : "TO MH-12";
        ASSERT_NE(p.text(to), nullptr) << pathNo;
        EXPECT_NEAR(p.text(to)->x, ps.XTo + 5 + 1.25, 1e-9);
        EXPECT_NE(p.text("%%c300"), nullptr);
        EXPECT_NE(p.text("4.5 o/oo"), nullptr);
        EXPECT_NE(p.text("DWG# 7"), nullptr);
        EXPECT_NE(p.text("0+021"), nullptr); // not the end of line 1's path
        EXPECT_EQ(p.text("Pump St."), nullptr);
    }
}

// The screen's taller texts read the station " 0+00" across the band's top
// line: the label now ends under it whatever its height.
TEST(runEnd, standsTheStationLabelUprightInsideTheBand)
{
    for (const float h : {2.5F, 3.0F, 4.0F}) {
        Leaving b;
        b.ps.TxtH = h;
        profile::runEnd(b.run);
        const auto p = b.paper();
        const auto* station = p.text("0+021");
        ASSERT_NE(station, nullptr) << h;
        const double top = station->y + profile::textLength("0+021", h) / 10;
        EXPECT_LE(top, b.ps.BaseY + 16 - 0.1) << h;
        EXPECT_GT(station->y, b.ps.BaseY + 10) << h;
    }
}

TEST(runEnd, levelsTheStubIntoAPumpStationAndMirrorsRightToLeft)
{
    Leaving b(2);
    b.line(2).Status = "f";
    profile::runEnd(b.run);
    const auto& ps = b.ps;
    EXPECT_DOUBLE_EQ(ps.StubInvY, 21.5);
    EXPECT_DOUBLE_EQ(ps.StubEndX, ps.XTo - 12);
    const auto p = b.paper();
    EXPECT_TRUE(p.has(ps.XTo - 1, 23.5, ps.XTo - 1, ps.StubCrownMh));
    EXPECT_TRUE(p.has(ps.XTo + 1, 21.5, ps.XTo - 12, 21.5));
    const auto* pump = p.text("Pump St.");
    ASSERT_NE(pump, nullptr);
    EXPECT_NEAR(pump->x, ps.XTo - 3 - 2.5, 1e-9);
    EXPECT_NEAR(pump->y, 22.0, 1e-5);
    EXPECT_NEAR(p.text("TO MH-12")->x, ps.XTo - 5 + 1.25, 1e-9);
}

// The block takes the texts of the connection line as the line and text
// target writes them, where it writes them (its own forms, "%%C300" and
// "4.5  O/OO", and places differed); its sheet reference always.
TEST(runEnd, fillsTheNextLastBlockInPlaceOfTheTexts)
{
    Leaving texts;
    texts.ps.ShowPathNo = 1.0;
    profile::runEnd(texts.run);
    Leaving b;
    b.ps.DrawMode = profile::kCadBlocks;
    b.ps.ShowPathNo = 1.0;
    testsupport::defineBlock(b.doc(), "NEXT-Last", {"MH", "DIA", "SLOPE", "DWG"});
    profile::runEnd(b.run);
    const auto blocks = testsupport::inserts(b.st.cad.PSpace, "NEXT-Last");
    ASSERT_EQ(blocks.size(), 1U);
    EXPECT_NEAR(blocks[0].InsertionPoint().y, 10 * b.ps.StubCrownY, 1e-9);
    const auto a = testsupport::attributes(blocks[0]);
    EXPECT_EQ(a.at("MH"), "TO MH-12(3)");
    EXPECT_EQ(a.at("DIA"), "%%c300");
    EXPECT_EQ(a.at("SLOPE"), "4.5 o/oo");
    EXPECT_EQ(a.at("DWG"), "DWG# 7");
    const auto written = texts.paper();
    for (const cad::Entity& att : blocks[0].GetAttributes()) {
        const auto* t = written.text(att.TextString());
        if (att.TagString() == "DWG")
            continue;
        ASSERT_NE(t, nullptr) << att.TagString();
        EXPECT_NEAR(att.InsertionPoint().x, t->x, 1e-9) << att.TagString();
        EXPECT_NEAR(att.InsertionPoint().y, 10 * t->y, 1e-6) << att.TagString();
    }
    EXPECT_TRUE(b.paper().texts.empty());
}

// An outlet drains into no pipe: its manhole gets the downstream wall and
// the station " 0+00", nothing named after a line that does not exist.
TEST(runEnd, closesAnOutletWithoutAStub)
{
    Leaving b;
    b.at(3, 40, 23.4);
    testsupport::defineBlock(b.doc(), "NEXT-Last", {"MH"});
    for (const std::int16_t mode : {profile::kCadEntities, profile::kCadBlocks}) {
        b.ps.DrawMode = mode;
        profile::runEnd(b.run);
    }
    const auto p = b.paper();
    EXPECT_EQ(p.lines.size(), 2U);
    EXPECT_TRUE(p.has(b.ps.XTo + 1, 21.5, b.ps.XTo + 1, 23.5));
    ASSERT_EQ(p.texts.size(), 1U);
    EXPECT_EQ(p.texts[0].text, " 0+00");
    EXPECT_NEAR(p.texts[0].x, b.ps.XTo + 4 + 1.25, 1e-9);
    EXPECT_TRUE(p.inserts.empty());
}

// Long texts at a run's end ran on into the level numbers of the path that
// follows in the strip (50 mm on at 1:1000, its numbers 22 mm and more
// before its first manhole): they stand back toward the manhole as far as
// that takes, and no further.
TEST(runEnd, standsLongTextsBackFromTheLevelNumbersOfTheNextPath)
{
    struct Case {
        double pathNo;
        const char* to;
    };
    // the next path's numbers, 123 .. 109, start at 50 - 22 - 3.75 = 24.25;
    // the texts end 1 mm before them, placed 6.25 after the manhole, 2 at the least
    for (const Case c : {Case{0, "TO MH-12"}, Case{1, "TO MH-12(3)"}}) {
        Leaving b;
        b.ps.PosTo = 1; // line 2 (position 2) starts the next path
        b.line(2).GrUp = 123.7F;
        b.ps.ShowPathNo = c.pathNo;
        profile::runEnd(b.run);
        const auto p = b.paper();
        ASSERT_NE(p.text(c.to), nullptr) << c.to;
        const double x = std::clamp(24.25 - 1 - profile::textLength(c.to, 2.5), 2.0, 6.25);
        EXPECT_NEAR(p.text(c.to)->x, b.ps.XTo + x, 1e-9) << c.to;
    }
}

TEST(outerDown, labelsTheOuterLineWithItsPackageWhateverTheDirection)
{
    for (const std::int16_t dir : {0, 2}) {
        Leaving b(dir);
        model::Tables& t = b.st.tables;
        t.OuterLines.resize(2);
        t.OuterLines[1] = b.line(2);
        t.OuterLines[1].To = "Q9";
        model::row(t.Links, 1).OutDown = 1;
        t.Ent.resize(5);
        model::row(t.Ent, 4) = b.doc().ModelSpace().AddLine({0, 0, 0}, {5, 0, 0});
        model::row(t.Ent, 4).SetXData({cad::xText(1001, "package"), cad::xText(1000, "2")});
        profile::outerDown(b.run);
        const auto& ps = b.ps;
        const auto p = b.paper();
        EXPECT_TRUE(p.has(ps.XTo + 1, 23.5, ps.XTo + 1, ps.StubCrownMh)) << dir;
        EXPECT_TRUE(p.has(ps.XTo - 1, 21.5, ps.StubEndX, ps.StubInvY)) << dir;
        EXPECT_NEAR(p.text("TO Q9")->x, ps.StubEndX + 1.25, 1e-6) << dir;
        const auto* pack = p.text("Package 2");
        ASSERT_NE(pack, nullptr) << dir;
        EXPECT_NEAR(pack->x, ps.LabelX + 2, 1e-9) << dir;
    }
}

// The strip's last pipe drains into an outer line: both stubs, and the
// next pipe would start two gaps further on.
TEST(downstreamConnections, leaveTwoGapsAfterALastPipeDrainingIntoAnOuterLine)
{
    BandRun b;
    model::Tables& t = b.st.tables;
    t.OuterLines.resize(2);
    t.OuterLines[1] = b.line(3);
    t.OuterLines[1].To = "Q9";
    model::row(t.Links, 3).OutDown = 1;
    ASSERT_EQ(profile::RedrawProfile(b.run), profile::RunEnd::Done);
    const double xTo = 10 + 3 * 10.5;
    EXPECT_NEAR(b.ps.RunX, xTo + 100, 1e-4);
    const auto p = b.paper();
    EXPECT_NE(p.text("TO Q9"), nullptr);
    EXPECT_NE(p.text("Package "), nullptr);
}

// Line 1 a path of its own draining into line 3, line 2 the head of the
// path 2-3: the run ends after line 1 (stub, next pipe 50 m further), line 2
// drains into the next pipe drawn (no stub), line 3 is the outlet.
TEST(downstreamConnections, endARunOnlyWhereTheNextPipeDrawnIsNotTheDownstreamLine)
{
    BandRun b;
    model::Tables& t = b.st.tables;
    model::row(t.Links, 1).Down = 3;
    model::row(t.Links, 2).Up = 0;
    model::row(t.Links, 2).PathNo = 2;
    model::row(t.Links, 3).PathNo = 2;
    t.Path.resize(3);
    t.nPath = 2;
    model::row(t.Path, 1)[2] = 1;
    model::row(t.Path, 2)[1] = 2;
    model::row(t.Path, 2)[2] = 3;
    ASSERT_EQ(profile::RedrawProfile(b.run), profile::RunEnd::Done);
    const auto p = b.paper();
    std::vector<std::string> stubs;
    for (const auto& text : p.texts)
        if (text.text.rfind("TO ", 0) == 0)
            stubs.push_back(text.text);
    EXPECT_EQ(stubs, std::vector<std::string>{"TO MH4"});
    EXPECT_NEAR(p.text("TO MH4")->x, 10 + 10.5 + 5 + 1.25, 1e-9);
    EXPECT_DOUBLE_EQ(model::row(t.Calc, 2).Station, 10 + 10.5 + 50);
}

} // namespace
