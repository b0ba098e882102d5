// The band and table frame of a path on a strip, and the axis lines: the
// level lines per height step, the frame's far end, right-to-left frames,
// the row labels, the level-mark blocks and a table without rows.
#include "band_fixture.h"
#include "profile/draw/table_frame.h"

#include <gtest/gtest.h>

namespace {

using testsupport::BandRun;

// The frame of the path at line 1 (station 10), strip positions 3 down to posTo.
void framed(BandRun& b, std::int16_t heightStep, std::int32_t posTo = 1, std::int16_t dir = 0)
{
    // PosTo picks the strip position where the frame ends, and DrawDir 2 draws the frame right to
    // left.
    b.ps.HeightStep = heightStep;
    b.ps.PosTo = posTo;
    b.ps.DrawDir = dir;
    b.ps.ProfType = 2.0;
    b.at(1, 10, 72.7);
    profile::TableFrame(b.run);
}

TEST(TableFrame, drawsALevelLineEveryMetreAndTheTopLineOverThem)
{
    for (const std::int16_t step : {0, 1}) {
        BandRun b;
        framed(b, step);
        const auto p = b.paper();
        const double x1 = b.ps.FrameX1, x2 = b.ps.FrameX2;
        // For step 1 there are 19 level lines from 58.2 to 76.2 and none at 77.2, and the top line
        // at 78.2 closes the frame with the two sides.
        const int levels = 15 + 4 * step;
        for (int i = 0; i < levels; ++i)
            EXPECT_TRUE(p.has(x1, 58.2F + i, x2, 58.2F + i)) << i;
        EXPECT_FALSE(p.has(x1, 58.2F + levels, x2, 58.2F + levels));
        const double top = 58.2F + 16 + 4 * step;
        EXPECT_TRUE(p.has(x1, top, x2, top));
        EXPECT_TRUE(p.has(x1, 58.2F, x1, top));
        EXPECT_TRUE(p.has(x2, 58.2F, x2, top));
    }
}

TEST(TableFrame, endsTheFrameAtThePathsEndOrAtTheStripsLastPipeInsideThePath)
{
    struct Case {
        std::int32_t posTo;
        std::int16_t dir;
        double x1, x2;
    };
    // chainages 31.5, 21, 10.5 of lines 1..3; station 10
    for (const Case c :
         {Case{1, 0, 0, 61.5}, Case{2, 0, 0, 51}, Case{1, 2, 20, -41.5}, Case{2, 2, 20, -31}}) {
        BandRun b;
        framed(b, 0, c.posTo, c.dir);
        EXPECT_DOUBLE_EQ(b.ps.FrameX1, c.x1) << c.posTo << ' ' << c.dir;
        EXPECT_DOUBLE_EQ(b.ps.FrameX2, c.x2) << c.posTo << ' ' << c.dir;
    }
}

TEST(TableFrame, labelsTheRowsBesideTheFirstPipeOfTheStripOnly)
{
    for (const std::int16_t dir : {0, 2}) {
        BandRun b;
        framed(b, 0, 1, dir);
        const auto p = b.paper();
        const auto* label = p.text("Staition/Manhole");
        ASSERT_NE(label, nullptr);
        // The label stands left of the frame at -66 when drawing left to right, and at 24 when
        // drawing right to left.
        EXPECT_DOUBLE_EQ(label->x, dir == 2 ? 24 : -66);
        EXPECT_NEAR(label->y, 58.2F - 1 + 0.3, 1e-5);
        EXPECT_DOUBLE_EQ(label->height, 4);
        EXPECT_EQ(label->layer, "3");
    }
    BandRun later; // the path's frame at a later pipe of the strip
    later.ps.ProfType = 2.0;
    later.at(2, 20.5, 72.6);
    profile::TableFrame(later.run);
    EXPECT_TRUE(later.paper().texts.empty());
}

TEST(TableFrame, placesALevelMarkPerLevelInTheBlockTargetEvenWithTheLinesHidden)
{
    BandRun b;
    b.ps.DrawMode = profile::kCadBlocks;
    b.ps.ProfType = 2.0;
    // Hiding item 17 removes the level lines, yet one "RL" is still inserted per level: 15, as
    // many as the lines at height step 0.
    b.st.cfg.Cfg[17].Shown = 0;
    b.at(1, 10, 72.7);
    profile::TableFrame(b.run);
    const auto p = b.paper();
    EXPECT_EQ(p.inserts, std::vector<std::string>(15, "RL"));
    EXPECT_FALSE(p.has(0, 58.2F + 1, 61.5, 58.2F + 1));
    // the row labels once, as plain text
    int labels = 0;
    for (const auto& t : p.texts)
        labels += t.text == "Staition/Manhole" ? 1 : 0;
    EXPECT_EQ(labels, 1);
}

TEST(TableFrame, withNoRowShownKeepsTheTopLineAndEndLinesOfNoLength)
{
    BandRun b;
    b.ps.ProfType = 2.0;
    // With items 1 to 16 hidden there is no row, so the top line falls to the base at 58.2 and the
    // end lines at x 0 and 61.5 have no length.
    for (int i = 1; i <= 16; ++i)
        b.st.cfg.Cfg[static_cast<std::size_t>(i)].Shown = 0;
    b.at(1, 10, 72.7);
    profile::TableFrame(b.run);
    const auto p = b.paper();
    EXPECT_TRUE(p.has(-70, 58.2F, 90, 58.2F));
    EXPECT_TRUE(p.has(0, 58.2F, 0, 58.2F));
    EXPECT_TRUE(p.has(61.5, 58.2F, 61.5, 58.2F));
    EXPECT_TRUE(p.texts.empty());
}

TEST(VLine, reachesIntoTheTableForTheLabelledProfileOnly)
{
    struct Case {
        double type;
        double foot;
    };
    // Type 1 puts the line's foot 3 below the base, type 2 stops it at the base, and the top is
    // 58.2 + 16 in both.
    for (const Case c : {Case{1, 58.2F - 3.0}, Case{2, 58.2F}}) {
        BandRun b;
        b.ps.ProfType = c.type;
        b.ps.VLineX = 30;
        profile::VLine(b.run);
        const auto p = b.paper();
        ASSERT_EQ(p.lines.size(), 1U);
        EXPECT_TRUE(p.has(30, 58.2F + 16, 30, c.foot));
        EXPECT_EQ(p.lines[0].layer, "50");
    }
}

} // namespace
