// The plan strip: nothing when "Plan Draw" is unticked or the network came
// from a workbook; the drawing direction, the selected y and the text
// height in every target; in the block target the lateral name, "North"
// and one turned viewport per path run, none for a run of 5 mm or less;
// a failing drawing shown once.
#include "band_fixture.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "profile/draw/plan_strip.h"

#include <gtest/gtest.h>

namespace {

using testsupport::BandRun;

// The path of three pipes running north-east (each 6 m east, 8 m north),
// cut into two runs: line 1 alone, then lines 2 and 3.
struct Plan : BandRun {
    Plan()
    {
        controls.check5 = true;
        model::Tables& t = st.tables;
        for (std::int32_t i = 1; i <= 3; ++i) {
            model::SewerLine& l = line(i);
            l.X1 = 1000 + 6.0 * (i - 1);
            l.Y1 = 2000 + 8.0 * (i - 1);
            l.X2 = l.X1 + 6;
            l.Y2 = l.Y1 + 8;
            l.Length = 10;
        }
        t.Path.resize(3);
        t.nPath = 2;
        model::row(t.Path, 1)[2] = 1;
        model::row(t.Path, 2)[1] = 2;
        model::row(t.Path, 2)[2] = 3;
        model::row(t.Links, 2).PathNo = 2;
        model::row(t.Links, 3).PathNo = 2;
        ps.SelLow = ps.SelHigh = 0;
        ps.SelY = 50;
        doc().setActiveSpace(1);
    }

    std::vector<cad::Entity> of(const std::string& type) const
    {
        std::vector<cad::Entity> out;
        for (const cad::Entity& e : st.cad.PSpace.entities())
            if (e.EntityType() == type)
                out.push_back(e);
        return out;
    }
};

TEST(scrplan, untickedOrForAWorkbookNetworkChangesNothing)
{
    for (const bool workbook : {false, true}) {
        Plan p;
        p.controls.check5 = workbook;
        p.st.run.ExcelNet = workbook ? -1 : 0;
        p.ps.DrawDir = 0;
        profile::scrplan(p.run, 3, 1);
        EXPECT_EQ(p.ps.DrawDir, 0);
        EXPECT_FLOAT_EQ(p.ps.TxtH, 2.5F);
        EXPECT_EQ(p.doc().ActiveSpace(), 1);
        EXPECT_EQ(p.keyboard.reads, workbook ? 1 : 0);
    }
}

TEST(scrplan, setsDirectionSelectionAndTextHeightInEveryTargetDrawingOnlyBlocks)
{
    for (const std::int16_t mode : {profile::kScreen, profile::kDxfFile, profile::kCadEntities}) {
        for (const double direction : {2.0, 1.0}) {
            Plan p;
            p.ps.DrawMode = mode;
            model::row(p.st.tables.Path, 2)[5] = direction; // the path of position 3's line
            model::row(p.st.tables.Links, 1).PathNo = 2;
            p.ps.SelLow = p.ps.SelHigh = 2;
            profile::scrplan(p.run, 3, 1);
            EXPECT_EQ(p.ps.DrawDir, direction == 2.0 ? 2 : 1);
            EXPECT_FLOAT_EQ(p.ps.SelY, 58.2F);
            EXPECT_FLOAT_EQ(p.ps.TxtH, 0.5F);
            EXPECT_EQ(p.doc().ActiveSpace(), 0);
            EXPECT_EQ(p.st.cad.PSpace.Count(), 0);
        }
    }
    Plan small;
    small.ps.TxtH = 0.35F;
    profile::scrplan(small.run, 3, 1);
    EXPECT_FLOAT_EQ(small.ps.TxtH, 0.35F);
    EXPECT_FLOAT_EQ(small.ps.SelY, 50);
}

TEST(scrplan, givesEachPathRunItsNameNorthAndTurnedViewport)
{
    Plan p;
    p.doc().Blocks().Add({0, 0, 0}, "North");
    p.ps.DrawMode = profile::kCadBlocks;
    p.ps.InsPt = {100, 1000, 0};
    p.st.run.PlanH = 0;
    profile::scrplan(p.run, 3, 1);
    EXPECT_EQ(p.st.run.PlanH, 10);
    const auto names = p.of("TEXT");
    const auto norths = p.of("INSERT");
    const auto views = p.of("VIEWPORT");
    ASSERT_EQ(names.size(), 2U);
    ASSERT_EQ(norths.size(), 2U);
    ASSERT_EQ(views.size(), 2U);
    // The run's direction: atan(8 / 6) in degrees taken with pi as 3.14.
    const double a = std::atan2(8.0, 6.0) * 180 / 3.14;
    const double yc0 = 10 * (58.2F + 14.0) + 30 + 1000; // PlanH 0 at the first run
    EXPECT_EQ(names[0].TextString(), "Main" + std::string(36, ' '));
    EXPECT_NEAR(names[0].InsertionPoint().x, 8.4 + 100 + 20, 1e-9);
    EXPECT_NEAR(names[0].InsertionPoint().y, yc0 + 2, 1e-4);
    EXPECT_NEAR(norths[0].InsertionPoint().y, yc0, 1e-4);
    EXPECT_NEAR(names[1].InsertionPoint().x, 8.4 + 10 + 50 + 100 + 20, 1e-9);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(names[i].Height(), 0.6);
        EXPECT_EQ(names[i].Layer(), "Pview");
        EXPECT_EQ(names[i].Color(), 3);
        EXPECT_EQ(norths[i].Color(), 3);
        EXPECT_NEAR(norths[i].Rotation(), -3.1416 * a / 180, 1e-9);
        EXPECT_NEAR(views[i].TwistAngle(), -3.14159 * a / 180, 1e-9);
        EXPECT_DOUBLE_EQ(views[i].Height(), 10);
    }
    EXPECT_DOUBLE_EQ(views[0].Width(), 10 + 25);
    EXPECT_DOUBLE_EQ(views[1].Width(), 20 + 25);
    EXPECT_NEAR(views[1].Center().x, 100 + 8.4 + 10 + 50 + 10, 1e-9);
    EXPECT_NEAR(views[1].Center().y, 10 * (58.2F + 14.0) + 5 + 30 + 1000, 1e-4);
    // Zoomed onto the run's westmost start and eastmost end.
    EXPECT_NEAR(views[1].ViewCenter().x, (1006 + 1018) / 2.0, 1e-9);
    EXPECT_NEAR(views[1].ViewCenter().y, (2008 + 2024) / 2.0, 1e-9);
    EXPECT_FALSE(p.doc().MSpace());
    EXPECT_EQ(p.doc().ActiveSpace(), 0);
}

// A run of 5 mm or less gets its name and "North" but no viewport; the
// runs after it still get theirs and the strip's values are set.
TEST(scrplan, aNarrowRunGetsNoViewportAndTheNextRunsGoOn)
{
    Plan p;
    p.doc().Blocks().Add({0, 0, 0}, "North");
    p.ps.DrawMode = profile::kCadBlocks;
    p.ps.HScale = 2; // 5 mm for line 1 alone, 10 mm for lines 2 and 3
    profile::scrplan(p.run, 3, 1);
    EXPECT_EQ(p.of("TEXT").size(), 2U);
    EXPECT_EQ(p.of("INSERT").size(), 2U);
    ASSERT_EQ(p.of("VIEWPORT").size(), 1U);
    EXPECT_DOUBLE_EQ(p.of("VIEWPORT")[0].Width(), 10 + 25);
    EXPECT_FLOAT_EQ(p.ps.TxtH, 0.5F);
}

// Without a drawing every call fails: one message, the plan strip ends.
TEST(scrplan, aDrawingCallFailingTwiceIsShownOnceAndEndsThePlanStrip)
{
    Plan p;
    p.ps.DrawMode = profile::kCadBlocks;
    p.st.cad.doc = nullptr;
    profile::scrplan(p.run, 3, 1);
    EXPECT_EQ(p.out.boxes(), std::vector<std::string>{cad::kObjectNotSetText});
    EXPECT_FLOAT_EQ(p.ps.TxtH, 2.5F);
    EXPECT_EQ(p.st.cad.PSpace.Count(), 0);

    Plan missing; // a missing "North" is made by the block set-up, no message
    missing.ps.DrawMode = profile::kCadBlocks;
    missing.run.cfgplot = [&] { missing.doc().Blocks().Add({0, 0, 0}, "North"); };
    profile::scrplan(missing.run, 3, 1);
    EXPECT_TRUE(missing.out.boxes().empty());
    EXPECT_EQ(missing.of("INSERT").size(), 2U);
}

} // namespace
