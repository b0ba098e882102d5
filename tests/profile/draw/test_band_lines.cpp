// The profile lines of a pipe: the drawn angle and thickness, the layout
// along the strip, the walls on the pipe's side of each manhole (mirrored
// right to left), the drawing items that hide them, the as-built lines, the
// work level of an existing pipe, the filled drop, and the depth check that
// ends a strip with "Out of Range".
#include "band_fixture.h"
#include "profile/draw/band_lines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testsupport::BandRun;

// The loop over three horizontal scales shows the pipe angle does not depend on HScale: it is
// atan(10 × slope), here atan(0.045) ≈ 0.045 rad. The crown-to-invert gap stays at 0.300304 at
// both ends for every scale.
TEST(profileLines, drawsThePipeAtTheAngleOfTenTimesItsSlopeAtAnyScale)
{
    for (const float scale : {0.1F, 1.0F, 10.0F}) {
        BandRun b;
        b.ps.HScale = scale;
        b.line(2).Slope = 0.0045F;
        b.at(2, 20, 23.6);
        profile::profileLines(b.run);
        // The slope is a float, so the expected value widens that same float to match exactly.
        EXPECT_DOUBLE_EQ(b.ps.PipeAng, std::atan(10 * static_cast<double>(0.0045F)));
        EXPECT_NEAR(b.ps.CrownUpRel - b.ps.InvUpRel, 0.300304, 5e-7);
        EXPECT_NEAR(b.ps.CrownDownRel - b.ps.InvDownRel, 0.300304, 5e-7);
    }
}

TEST(profileLines, laysThePipesOutAtTheirLengthOverTheScaleInEitherDirection)
{
    for (const std::int16_t dir : {0, 2}) {
        BandRun b;
        b.ps.HScale = 0.5F;
        b.ps.DrawDir = dir;
        b.ps.DrawMode = 0; // computes, draws nothing
        ASSERT_EQ(profile::RedrawProfile(b.run), profile::RunEnd::Done);
        // Stations start at 10 and advance 21 per pipe, or go back 21 per pipe when DrawDir is 2.
        // For example, pipe 3 lands at 52 left to right and at -32 right to left.
        const double step = dir == 2 ? -21 : 21;
        for (std::int32_t i = 1; i <= 3; ++i)
            EXPECT_DOUBLE_EQ(model::row(b.st.tables.Calc, i).Station, 10 + step * (i - 1));
    }
}

TEST(profileLines, putsTheWallsOnThePipesSideOfEachManholeMirroredRightToLeft)
{
    for (const std::int16_t dir : {0, 2}) {
        BandRun b;
        b.ps.DrawDir = dir;
        b.line(2).Slope = 0.01F;
        b.line(3).InvUp = 121.0F; // a drop at the downstream manhole
        b.at(2, 40, 23.6);
        profile::profileLines(b.run);
        const auto& ps = b.ps;
        // side flips every x offset for right-to-left drawing. Left to right, the upstream wall is
        // at 41 and the downstream wall at XTo - 1.
        const double side = dir == 2 ? -1 : 1;
        const double up = 40 + side, down = ps.XTo - side;
        const auto p = b.paper();
        EXPECT_TRUE(p.has(up, ps.GroundY, up, ps.CrownUpRel - 0.02)) << dir;
        EXPECT_TRUE(p.has(down, ps.GrDownRel, down, ps.CrownDownRel)) << dir;
        EXPECT_TRUE(p.has(40, ps.GroundY, ps.XTo, ps.GrDownRel)) << dir;
        // The crown meets the upstream wall 0.02 below its own level.
        EXPECT_TRUE(p.has(up, ps.CrownUpRel - 0.02, down, ps.CrownDownRel)) << dir;
        // The invert starts one unit outside the upstream wall, at 40 - side, not at the wall.
        EXPECT_TRUE(p.has(40 - side, ps.InvUpRel, down, ps.InvDownRel)) << dir;
        // This is the drop wall, from this pipe's downstream invert down to the next pipe's
        // upstream invert of 121 on the same datum.
        EXPECT_TRUE(p.has(down, ps.InvDownRel, down, 121.0F - ps.Datum)) << dir;
        // Exactly six lines: two walls, ground, crown, invert and drop wall, plus one filled solid
        // for the drop.
        EXPECT_EQ(p.lines.size(), 6U) << dir;
        EXPECT_EQ(p.solids, 1) << dir;
        EXPECT_DOUBLE_EQ(ps.FillX3, ps.XTo + side / 2) << dir;
    }
}

TEST(profileLines, fillsTheDropOnlyWhereThePipeArrivesAboveTheLeavingInvert)
{
    struct Case {
        std::int32_t line;
        float nextInvUp;
        int solids;
    };
    // With the fixture's other levels, a next invert of 121.0 gets a fill and 121.5 or 122.0 gets
    // none. The line-3 case has no next line.
    for (const Case c :
         {Case{2, 121.0F, 1}, Case{2, 121.5F, 0}, Case{2, 122.0F, 0}, Case{3, 0, 0}}) {
        BandRun b;
        b.line(3).InvUp = c.line == 2 ? c.nextInvUp : b.line(3).InvUp;
        b.at(c.line, 40, 23.6);
        profile::profileLines(b.run);
        EXPECT_EQ(b.paper().solids, c.solids) << c.nextInvUp;
        if (c.line == 3) {
            // Without a next line, the next invert falls back to the pipe's own downstream invert,
            // so there is no drop to fill.
            EXPECT_EQ(b.ps.NextInvRel, b.ps.InvDownRel);
        }
    }
}

TEST(profileLines, withThePipeItemHiddenDrawsOnlyTheGroundAndTheFilledDrop)
{
    for (const std::int16_t mode : {profile::kCadEntities, profile::kCadBlocks}) {
        BandRun b;
        b.ps.DrawMode = mode;
        // Cfg[20] hides the pipe item. AbDia 250 turns the as-built lines on, so the as-built
        // ground (layer "1") survives beside the ground (layer "2").
        b.st.cfg.Cfg[20].Shown = 0;
        b.line(3).InvUp = 121.0F;
        b.line(2).AbDia = 250;
        b.at(2, 40, 23.6);
        profile::profileLines(b.run);
        const auto p = b.paper();
        ASSERT_EQ(p.lines.size(), 2U); // the ground and the as-built ground
        EXPECT_EQ(p.lines[0].layer, "2");
        EXPECT_EQ(p.lines[1].layer, "1");
        EXPECT_EQ(p.solids, 1);
    }
}

TEST(profileLines, drawsAsBuiltLinesAndTheAsBuiltDiameterOnlyWhereItDiffers)
{
    struct Case {
        float abDia;
        std::size_t lines;
        bool text;
    };
    // AbDia 0 draws no as-built lines. 300 draws three without a diameter text, and 250 draws
    // three and writes "250".
    for (const Case c : {Case{0, 0, false}, Case{300, 3, false}, Case{250, 3, true}}) {
        BandRun b;
        b.line(2).AbDia = c.abDia;
        b.line(2).AbGrUp = 123.8F;
        b.line(2).AbGrDown = 123.4F;
        b.line(2).AbInvUp = 121.2F;
        b.line(2).AbInvDown = 121.1F;
        b.at(2, 40, 23.6);
        profile::profileLines(b.run);
        const auto p = b.paper();
        std::size_t red = 0;
        for (const auto& l : p.lines)
            red += l.layer == "1" ? 1 : 0;
        EXPECT_EQ(red, c.lines) << c.abDia;
        const double d = b.ps.Datum;
        if (c.lines > 0) {
            EXPECT_TRUE(p.has(40, 123.8F - d, 50.5, 123.4F - d));
            // the as-built crown is the plain diameter above the invert
            EXPECT_TRUE(
                p.has(40, 121.2F - d + c.abDia / 1000.0, 50.5, 121.1F - d + c.abDia / 1000.0));
        }
        const auto* t = p.text("250");
        ASSERT_EQ(t != nullptr, c.text);
        if (t != nullptr) {
            // The text is centred on the pipe's span: (40 + 50.5) / 2 = 45.25.
            EXPECT_DOUBLE_EQ(t->x, 45.25);
            // Worked out, the y is the as-built invert, plus 0.25 for the 250 mm diameter, plus
            // 0.6, minus 2.5.
            EXPECT_NEAR(t->y, 121.2F - d + 0.25 + 0.6 - 2.5, 1e-5);
            EXPECT_DOUBLE_EQ(t->height, 2.0);
            EXPECT_EQ(t->layer, "1");
        }
    }
}

TEST(profileLines, drawsTheWorkLevelOfAnExistingPipeWithoutWallsInAWaterSystem)
{
    BandRun b;
    b.st.settings.SysType = 3;
    b.st.cfg.Cfg[18].Shown = 0;
    b.line(2).Status = "E";
    b.line(1).WorkLevel = 122.4F;
    b.line(2).WorkLevel = 122.3F;
    b.at(2, 40, 23.6);
    profile::profileLines(b.run);
    const auto p = b.paper();
    const auto& ps = b.ps;
    EXPECT_TRUE(p.has(40, 122.4F - ps.Datum, 50.5, 122.3F - ps.Datum));
    EXPECT_EQ(p.lines.back().layer, "6");
    EXPECT_TRUE(p.has(40, ps.CrownUpRel, 50.5, ps.CrownDownRel));
    EXPECT_TRUE(p.has(40, ps.InvUpRel, 50.5, ps.InvDownRel));
    // XTo is 50.5 here, so the drop wall stands one unit inside it, at 49.5.
    EXPECT_TRUE(p.has(49.5, ps.InvDownRel, 49.5, ps.NextInvRel)); // the drop wall
    EXPECT_EQ(p.lines.size(), 4U);                                // and no walls or ground

    // The same existing pipe under SysType 1 must draw nothing on layer "6".
    BandRun simplified; // SysType 1: no work level
    simplified.st.settings.SysType = 1;
    simplified.line(2).Status = "E";
    simplified.at(2, 40, 23.6);
    profile::profileLines(simplified.run);
    for (const auto& l : simplified.paper().lines)
        EXPECT_NE(l.layer, "6");
}

TEST(outOfRange, endsTheStripAtAPipeDeeperThanTheBand)
{
    struct Case {
        std::int16_t heightStep;
        float depth;
        bool stops;
    };
    // The depth limit follows HeightStep: 12 m passes and 12.5 m stops at step 0, while 16 m
    // passes and 16.5 m stops at step 1.
    for (const Case c :
         {Case{0, 12, false}, Case{0, 12.5F, true}, Case{1, 16, false}, Case{1, 16.5F, true}}) {
        BandRun b;
        b.ps.HeightStep = c.heightStep;
        b.line(2).GrUp = 124.5F;
        b.line(2).InvDown = 124.5F - c.depth;
        b.line(3).InvUp = b.line(2).InvDown;
        b.line(3).InvDown = b.line(2).InvDown - 0.1F;
        ASSERT_EQ(profile::RedrawProfile(b.run), profile::RunEnd::Done);
        const auto p = b.paper();
        const auto* t = p.text("Out of Range");
        ASSERT_EQ(t != nullptr, c.stops) << c.depth;
        EXPECT_EQ(model::row(b.st.tables.Calc, 3).Station > 0, !c.stops) << c.depth;
        if (t == nullptr)
            continue;
        EXPECT_DOUBLE_EQ(t->x, 20.5 + 10.5 / 2 - 1);
        EXPECT_NEAR(t->y, b.ps.BaseY + 13.0, 1e-5);
        EXPECT_DOUBLE_EQ(t->height, 2.5);
        EXPECT_DOUBLE_EQ(b.ps.XFrom, 31.0);
    }
}

} // namespace
