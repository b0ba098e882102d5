// The set-up of each position: the base shift of a run, the ground and datum
// of a path start, the slider, and the sheet-index marks of the block target
// (their texts, rotations, places and numbers across both strips).
#include "profile/draw/position_setup.h"
#include "profile_fixture.h"

#include "platform/cad/block.h"
#include "platform/cad/document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using testsupport::ProfileRun;

// The run starting at position 3 with the stored shift 2 and HeightStep 0.
std::int32_t baseShiftOf(ProfileRun& p)
{
    model::row(p.st.tables.Path, 1)[6] = 2;
    p.ps.PosFrom = 3;
    p.ps.PosTo = 1;
    p.ps.DrawPos = 3;
    profile::startPosition(p.run);
    EXPECT_EQ(p.ps.BaseShift, 2);
    profile::scanBaseShift(p.run);
    return p.ps.BaseShift;
}

TEST(scanBaseShift, takesTheRiseOfTheRunInWholeMetresWithinTheBand)
{
    struct Case {
        float rise;       // of the highest downstream ground over the start ground
        float invertFall; // of the lowest invert below the start invert
        std::int32_t shift;
    };
    const Case cases[] = {{5.6F, 3, 5}, {0.8F, 3, 2}, {9, 3, 9}, {9.5F, 3, 2}, {5.6F, 12.5F, 2}};
    for (const Case& c : cases) {
        ProfileRun p;
        model::SewerLine& l = model::row(p.st.tables.Lines, 2);
        l.GrDown = model::row(p.st.tables.Lines, 1).GrUp + c.rise;
        l.InvDown = model::row(p.st.tables.Lines, 1).InvUp - c.invertFall;
        EXPECT_EQ(baseShiftOf(p), c.shift) << c.rise << " " << c.invertFall;
    }
}

TEST(scanBaseShift, measuresOnlyTheRunThatDrainsIntoTheNextPosition)
{
    ProfileRun p;
    model::row(p.st.tables.Lines, 3).GrDown = 130;
    model::row(p.st.tables.Links, 2).Down = 0; // line 2 ends the run
    EXPECT_EQ(baseShiftOf(p), 2);
}

TEST(startGround, putsThePathStartsGroundAboveTheStripOrigin)
{
    ProfileRun p;
    p.ps.BaseY = 58.2F;
    p.ps.DrawPos = 3;
    profile::startPosition(p.run);
    profile::startGround(p.run);
    profile::setDatum(p.run);
    EXPECT_NEAR(p.ps.GroundY, 72.9, 1e-5);
    EXPECT_NEAR(p.ps.Datum, 50.8, 1e-5);
    EXPECT_EQ(p.ps.VLineX, p.ps.XFrom);

    model::row(p.st.tables.Lines, 1).GrUp = -2.3F;
    p.ps.BaseShift = 3;
    p.ps.HeightStep = 1;
    profile::startGround(p.run);
    EXPECT_NEAR(p.ps.GroundY, 58.2 + 14 + 4 - 0.3 - 3, 1e-5);
}

TEST(startPosition, setsTheSliderToTheSelectedPipesStrategy)
{
    ProfileRun p;
    model::row(p.st.tables.Lines, 2).DiaSel = 6;
    p.ps.SelHigh = 2; // position 2 holds line 2
    p.ps.DrawPos = 1;
    profile::startPosition(p.run);
    EXPECT_EQ(p.controls.slider1, 6);
    EXPECT_EQ(p.ps.CurLine, 3);
}

// Each line its own path, so that every position starts a path and gets its
// marks; the plan lines point where the case says.
struct Marks : ProfileRun {
    explicit Marks(const std::vector<double>& degrees)
    {
        model::Tables& t = st.tables;
        t.Path.resize(4);
        t.nPath = 3;
        for (std::int32_t i = 1; i <= 3; ++i) {
            model::row(t.Links, i).PathNo = i;
            model::row(t.Links, i).Down = 0;
            model::row(t.Links, i).Up = 0;
            model::row(t.Path, i)[1] = model::row(t.Path, i)[2] = i;
            model::row(t.Calc, i).Sheet = 3;
            const double a = degrees[static_cast<std::size_t>(i - 1)] * std::numbers::pi / 180;
            const cad::Point s{100.0 * i, 50, 0};
            // exact for the axis directions, as a drawn vertical line is
            const double dx = std::round(20 * std::cos(a) * 1e9) / 1e9;
            const double dy = std::round(20 * std::sin(a) * 1e9) / 1e9;
            model::row(t.Ent, i).setEndPoints(s, {s.x + dx, s.y + dy, 0});
        }
        ps.SheetBase = 1;
        ps.InsPt = {1000, 0, 0};
        run.cfgplot = [this] { doc().Blocks().Add({0, 0, 0}, "Keyplan"); };
    }
    std::vector<cad::Entity> modelTexts()
    {
        std::vector<cad::Entity> out;
        for (const cad::Entity& e : doc().ModelSpace().entities())
            if (e.EntityType() == "TEXT")
                out.push_back(e);
        return out;
    }
};

TEST(sheetMarks, turnsTheMarkTextsUprightAlongThePlanLines)
{
    Marks p({90, 270, -87});
    EXPECT_EQ(p.draw(profile::kCadBlocks), profile::RunEnd::Done);
    const auto texts = p.modelTexts();
    ASSERT_EQ(texts.size(), 3U);
    const double want[] = {90, 90, -267}; // positions 3, 2, 1 draw lines 1, 2, 3
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(texts[k].TextString(), "Prf-4-(" + std::to_string(k + 1) + ")");
        EXPECT_EQ(texts[k].Layer(), "sheet-index");
        EXPECT_DOUBLE_EQ(texts[k].Height(), 10);
        const double turned =
            std::remainder(texts[k].Rotation() - want[k] * 3.14159 / 180, 2 * std::numbers::pi);
        EXPECT_NEAR(turned, 0, 1e-4) << k;
    }
}

TEST(sheetMarks, putsTheMarkSixUnitsBesideTheMidpointWithItsLeader)
{
    Marks p({0, 45, 0});
    EXPECT_EQ(p.draw(profile::kCadBlocks), profile::RunEnd::Done);
    const auto texts = p.modelTexts();
    ASSERT_EQ(texts.size(), 3U);
    const cad::Point right = texts[0].InsertionPoint(); // line 1: 100,50 -> 120,50
    EXPECT_NEAR(right.x, 110, 1e-5);
    EXPECT_NEAR(right.y, 56, 1e-5);
    const cad::Point up = texts[1].InsertionPoint(); // line 2 at 45 degrees from 200,50
    const double mid = 10 / std::numbers::sqrt2;
    EXPECT_NEAR(up.x - (200 + mid), 4.24, 0.005);
    EXPECT_NEAR(up.y - (50 + mid), -4.25, 0.005);
    std::vector<cad::Entity> leaders;
    for (const cad::Entity& e : p.doc().ModelSpace().entities())
        if (e.EntityType() == "LINE" && e.Layer() == "sheet-index")
            leaders.push_back(e);
    ASSERT_EQ(leaders.size(), 3U);
    EXPECT_NEAR(leaders[0].StartPoint().x, 100, 1e-5);
    EXPECT_NEAR(leaders[0].EndPoint().y, 56, 1e-5);
}

// The marks of both strips are numbered on; each has its copy in paper space
// above its pipe's station, and the lateral name once on the key plan. (A
// second name 0.16 high stood on the same point: every key-plan name twice.)
TEST(sheetMarks, numbersTheMarksAcrossBothStripsAndCopiesThemIntoPaperSpace)
{
    Marks p({0, 0, 0});
    p.ps.Start1 = 3;
    p.ps.Start2 = 1;
    p.ps.End2 = 2;
    EXPECT_EQ(p.draw(profile::kCadBlocks), profile::RunEnd::Done);
    std::vector<std::string> paper;
    std::vector<cad::Entity> names;
    for (const cad::Entity& e : p.st.cad.PSpace.entities()) {
        if (e.EntityType() != "TEXT")
            continue;
        if (e.TextString().rfind("Prf-", 0) == 0) {
            paper.push_back(e.TextString());
            EXPECT_DOUBLE_EQ(e.Height(), 5);
        }
        if (e.TextString().rfind("Main", 0) == 0)
            names.push_back(e);
    }
    EXPECT_EQ(paper, (std::vector<std::string>{"Prf-4-(1)", "Prf-4-(2)", "Prf-4-(3)"}));
    ASSERT_EQ(names.size(), 3U);
    for (const cad::Entity& name : names)
        EXPECT_DOUBLE_EQ(name.Height(), 2.5);
    const auto texts = p.modelTexts();
    ASSERT_EQ(texts.size(), 3U);
    EXPECT_EQ(texts[2].TextString(), "Prf-4-(3)");
}

TEST(sheetMarks, areWrittenOnlyInTheBlockTargetOfADrawnNetwork)
{
    for (const std::int16_t mode : {profile::kScreen, profile::kCadEntities, profile::kCadBlocks}) {
        Marks p({0, 0, 0});
        p.st.run.ExcelNet = mode == profile::kCadBlocks ? -1 : 0;
        EXPECT_EQ(p.draw(mode), profile::RunEnd::Done);
        EXPECT_TRUE(p.modelTexts().empty()) << mode;
    }
}

} // namespace
