// The pipe labels and upstream connections: the target's diameter and slope
// affixes, the branch calls for the further lines at a pipe's manholes, the
// FROM stub of a strip continued from another sheet (texts, block, Esc), the
// closed head of a path, and the stub of a line outside the package.
#include "band_fixture.h"
#include "profile/draw/pipe_labels.h"
#include "profile_blocks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testsupport::BandRun;

// Line 2 drawn first on its strip at x 40, fed by line 1 (manhole MH-4,
// 300 mm at 0.0045, on sheet index 6 of a set starting at 1) drawn
// elsewhere.
struct Continued : BandRun {
    Continued()
    {
        ps.BaseY = 10; // the band's foot under the pipe
        ps.PosFrom = 2;
        ps.SheetBase = 1;
        line(1).From = "MH-4";
        line(1).Slope = 0.0045F;
        line(1).InvDown = line(2).InvUp + 0.1F;
        model::row(st.tables.Calc, 1).Sheet = 6;
        at(2, 40, 23.6);
        ps.InvUpRel = line(2).InvUp - ps.Datum;
    }
    void draw()
    {
        profile::pipeLabels(run);
        profile::fromSheet(run);
    }
};

TEST(pipeLabels, givesTheTargetsDiameterPrefixAndSlopeSuffix)
{
    struct Case {
        std::int16_t mode;
        const char* prefix;
        const char* suffix;
    };
    for (const Case c : {Case{1, "", "%o"}, Case{2, "%%c", " o/oo"}, Case{4, "%%c", " o/oo"}}) {
        BandRun b;
        b.ps.DrawMode = c.mode;
        b.at(2, 40, 23.6);
        profile::pipeLabels(b.run);
        EXPECT_EQ(b.ps.DiaPrefix, c.prefix);
        EXPECT_EQ(b.ps.SlopeSuffix, c.suffix);
    }
}

TEST(pipeLabels, handsTheJoiningLinesToTheBranchStubsOnlyWhileTheRunGoesOn)
{
    struct Case {
        std::int32_t join2, join3, drawnNext;
        std::vector<double> sides; // the "0" markers, one per branch call, by x
    };
    for (const Case& c : {Case{3, 1, 2, {0.7, -0.7}}, Case{0, 3, 2, {}}, Case{3, 1, 3, {}}}) {
        BandRun b;
        b.at(1, 10, 23.6); // position 3; line 2 is drawn next at position 2
        model::row(b.st.tables.Links, 1).Join2 = c.join2;
        model::row(b.st.tables.Links, 1).Join3 = c.join3;
        model::row(b.st.tables.Links, 2).Order = c.drawnNext;
        profile::pipeLabels(b.run);
        const auto p = b.paper();
        std::vector<double> sides;
        for (const auto& l : p.lines)
            if (std::abs(l.x1 - b.ps.XTo) < 1e-9 && std::abs(l.y2 - l.y1) > 1e-9)
                sides.push_back((l.x2 - l.x1) / 10);
        ASSERT_EQ(sides.size(), c.sides.size()) << c.join2 << c.join3 << c.drawnNext;
        for (std::size_t i = 0; i < sides.size(); ++i)
            EXPECT_NEAR(sides[i], c.sides[i], 1e-9);
    }
}

TEST(fromSheet, drawsTheStubOfTheLineArrivingFromAnotherSheet)
{
    for (const bool refs : {false, true}) {
        Continued b;
        b.ps.ShowRefs = refs;
        b.draw();
        const auto& ps = b.ps;
        const double drop = 0.1; // line 1 arrives 0.1 above
        const double invY = ps.InvUpRel + 10 * 0.0045F + ps.StubDrop;
        EXPECT_NEAR(ps.StubDrop, drop, 1e-5);
        EXPECT_NEAR(ps.StubInvY, invY, 1e-9);
        const auto p = b.paper();
        EXPECT_TRUE(p.has(39, ps.GroundY, 39, ps.InvUpRel + 0.3 + ps.StubDrop));
        EXPECT_TRUE(p.has(39, ps.InvUpRel + ps.StubDrop, 30, ps.StubInvY));
        EXPECT_TRUE(p.has(39, ps.InvUpRel + ps.StubDrop + 0.3, 30, ps.StubCrownY));
        EXPECT_TRUE(p.has(39, ps.InvUpRel, 39, ps.InvUpRel + ps.StubDrop));
        const auto* from = p.text("FROM MH-4");
        ASSERT_NE(from, nullptr);
        EXPECT_NEAR(from->x, 22, 1e-9);
        EXPECT_NEAR(from->y, ps.StubInvY - 0.6 + 1.25, 1e-5);
        EXPECT_EQ(from->layer, "0");
        ASSERT_NE(p.text("%%c300"), nullptr);
        EXPECT_EQ(p.text("%%c300")->layer, "3");
        ASSERT_NE(p.text("4.5 o/oo"), nullptr);
        EXPECT_NEAR(p.text("4.5 o/oo")->y, ps.StubCrownY + 0.4 - 2.5, 1e-5);
        EXPECT_EQ(p.text("DWG#(7)") != nullptr, refs);
    }
}

TEST(fromSheet, writesTheScreensFormsAndMirrorsRightToLeft)
{
    Continued b;
    b.ps.DrawMode = profile::kScreen;
    b.ps.DrawDir = 2;
    b.at(2, 40, 23.6);
    b.line(1).Slope = 0.0004F;
    b.draw();
    std::vector<std::string> texts;
    for (const auto& i : b.canvas.of(testsupport::CanvasRecorder::Item::Kind::Text))
        texts.push_back(i.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"FROM MH-4", "300", ".4%o"}));
    EXPECT_DOUBLE_EQ(b.ps.LabelX, 58);

    Continued d;
    d.ps.DrawDir = 2;
    d.at(2, 40, 23.6);
    d.draw();
    const auto p = d.paper();
    EXPECT_TRUE(p.has(41, d.ps.InvUpRel + d.ps.StubDrop, 50, d.ps.StubInvY));
    EXPECT_NEAR(p.text("FROM MH-4")->x, 58, 1e-9);
}

TEST(fromSheet, fillsTheNextLastBlockWhateverShowRefs)
{
    Continued b;
    b.ps.DrawMode = profile::kCadBlocks;
    b.line(1).Slope = 0.0004F;
    b.line(1).Package = 2;
    testsupport::defineBlock(b.doc(), "NEXT-LAST", {"MH", "DIA", "SLOPE", "DWG", "PACK"});
    b.draw();
    const auto blocks = testsupport::inserts(b.st.cad.PSpace, "NEXT-LAST");
    ASSERT_EQ(blocks.size(), 1U);
    EXPECT_DOUBLE_EQ(blocks[0].InsertionPoint().x, 40);
    EXPECT_NEAR(blocks[0].InsertionPoint().y, 10 * b.ps.StubCrownY, 1e-9);
    // the texts the other targets write, where they write them
    const auto a = testsupport::attributes(blocks[0]);
    EXPECT_EQ(a.at("MH"), "FROM MH-4");
    EXPECT_EQ(a.at("DIA"), "%%c300");
    EXPECT_EQ(a.at("SLOPE"), ".4 o/oo");
    EXPECT_EQ(a.at("PACK"), " 2");
    EXPECT_EQ(a.at("DWG"), "DWG# 7");
    EXPECT_TRUE(b.paper().texts.empty());
    for (const cad::Entity& att : blocks[0].GetAttributes())
        if (att.TagString() == "MH") {
            EXPECT_NEAR(att.InsertionPoint().x, 22, 1e-9); // 18 upstream of the manhole
        }
}

TEST(fromSheet, escRightAfterTheBlockEndsTheRunLeavingItsDefaults)
{
    Continued b;
    b.ps.DrawMode = profile::kCadBlocks;
    testsupport::defineBlock(b.doc(), "NEXT-LAST", {"MH", "DWG"});
    b.keyboard.escAtRead = 1;
    b.panel.setPBar(40);
    bool stopped = false;
    try {
        b.draw();
    } catch (const profile::StopRun& s) {
        stopped = s.end == profile::RunEnd::Cancelled;
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(b.panel.PBar(), 0);
    const auto a = testsupport::attributes(testsupport::inserts(b.st.cad.PSpace, "NEXT-LAST")[0]);
    EXPECT_EQ(a.at("MH"), "?");
    EXPECT_EQ(a.at("DWG"), "?");
}

TEST(headWall, closesTheHeadManholeOnItsUpstreamSide)
{
    for (const std::int16_t dir : {0, 2}) {
        BandRun b;
        b.ps.DrawDir = dir;
        b.at(1, 10, 23.6);
        b.ps.InvUpRel = 21.6;
        profile::headWall(b.run);
        const double x = dir == 2 ? 11 : 9;
        EXPECT_TRUE(b.paper().has(x, 23.6, x, 21.6)) << dir;
    }
}

// A first position fed both by a line of the network and by an outer line
// gets the outer stub only; the outer stub names the package of the outer
// line's own entity, empty when it carries none.
TEST(outerFrom, labelsTheOuterLineWithItsPackageInPlaceOfTheMainStub)
{
    for (const bool tagged : {true, false}) {
        BandRun b;
        model::Tables& t = b.st.tables;
        t.OuterLines.resize(2);
        t.nOuter = 1;
        model::SewerLine& o = model::row(t.OuterLines, 1);
        o.From = "P7";
        o.Dia = 250;
        o.Slope = 0.005F;
        o.InvDown = b.line(2).InvUp;
        t.Ent.resize(5);
        cad::Entity e = b.doc().ModelSpace().AddLine({0, 0, 0}, {5, 0, 0});
        if (tagged)
            e.SetXData({cad::xText(1001, "PACKAGE"), cad::xText(1000, "7")});
        model::row(t.Ent, 4) = e;
        model::row(t.Links, 2).OutUp = 1;
        b.ps.End1 = 2;
        b.ps.PosFrom = 2;
        ASSERT_EQ(profile::RedrawProfile(b.run), profile::RunEnd::Done);
        const auto p = b.paper();
        EXPECT_NE(p.text("FROM P7"), nullptr);
        EXPECT_EQ(p.text("FROM MH1"), nullptr);
        EXPECT_NE(p.text(tagged ? "Pacage 7" : "Pacage "), nullptr);
    }
}

} // namespace
