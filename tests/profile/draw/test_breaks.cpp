// Profile breaks: when each is taken (never at a path's first line), the new
// datum with the ground's fraction, the cut-mark ticks, the short elevation
// scale and the filled drop of the drawing, and the cut at a strip's first
// position.
#include "band_fixture.h"
#include "profile/draw/breaks.h"

#include <gtest/gtest.h>

namespace {

using testsupport::BandRun;

// Line 2 drawn from x 20.5 after line 1 (ending there), on the datum that puts
// its ground at groundY.
void atSecondPipe(BandRun& b, double groundY = 72.6)
{
    b.at(2, 20.5, groundY);
    b.ps.XTo = 20.5;
    b.ps.InvDownRel = b.line(1).InvDown - b.ps.Datum;
}

std::size_t scaleLabels(const testsupport::PaperItems& p)
{
    std::size_t n = 0;
    for (const auto& t : p.texts)
        n += t.text.find_first_not_of("-0123456789") == std::string::npos ? 1 : 0;
    return n;
}

// The band's foot lies at level 109.05 on the datum line 2 is drawn with.
// The invert broke only 4 m under it, the pipe drawn through the data table
// down to there; it breaks where the drop into the next pipe would pass
// under the foot. A drop too deep to draw with the pipe on any datum does
// not break before the pipe: its wall is cut at the foot, and the profile
// breaks at the drop's manhole, before the next pipe.
TEST(breaks, breaksWhereTheGroundOrTheInvertLeavesTheBandButNeverAtAPathsFirstLine)
{
    struct Case {
        std::int32_t line;
        float nextGround;
        float nextInvert;
        double groundY; // the new ground y over BaseY, 0: no break
    };
    // ground of line 2 at 123.45: its fraction is 0.45
    for (const Case c : {Case{2, 123.35F, 121.35F, 0}, Case{2, 140, 121.35F, 10.45},
                         Case{2, 123.35F, 108.5F, 15.45}, Case{2, 123.35F, 109.1F, 0},
                         Case{2, 123.35F, 90, 0}, Case{1, 140, 90, 0}}) {
        BandRun b;
        atSecondPipe(b);
        b.line(2).GrUp = 123.45F;
        b.at(c.line, 20.5, 72.6);
        b.ps.XTo = 20.5;
        b.line(c.line + 1).GrUp = c.nextGround;
        b.line(c.line + 1).InvUp = c.nextInvert;
        const double datum = b.ps.Datum;
        profile::breaks(b.run);
        if (c.groundY == 0) {
            EXPECT_EQ(b.ps.Datum, datum);
            EXPECT_TRUE(b.paper().lines.empty());
            continue;
        }
        EXPECT_NEAR(b.ps.GroundY, 58.2F + c.groundY, 1e-5) << c.groundY;
        EXPECT_DOUBLE_EQ(b.ps.Datum, b.line(2).GrUp - b.ps.GroundY);
        EXPECT_DOUBLE_EQ(b.ps.InvUpRel, b.line(2).InvUp - b.ps.Datum);
        // nine numbers, but none for the level 15 over the foot: the band
        // draws no line there
        EXPECT_EQ(scaleLabels(b.paper()), c.groundY > 15 ? 8U : 9U);
        // just over the line of 122 under the new datum
        const auto p = b.paper();
        ASSERT_NE(p.text("122"), nullptr);
        EXPECT_NEAR(p.text("122")->y, 122 - b.ps.Datum + 0.2, 1e-5);
    }
}

TEST(profileBreak, takesTheSignedFractionOfTheGroundAndTicksALevelPipe)
{
    struct Case {
        profile::BreakKind kind;
        float ground;
        double over;    // new ground y over BaseY
        double tickEnd; // x of the first tick's end over the cut
    };
    using K = profile::BreakKind;
    for (const Case c : {Case{K::Ground, 123.45F, 10.45, 0.5}, Case{K::Invert, 123.45F, 15.45, 5},
                         Case{K::Ground, -2.3F, 9.7, 0.5}}) {
        BandRun b;
        b.line(2).GrUp = c.ground;
        b.line(2).InvUp = c.ground - 2;
        b.at(2, 20.5, 72.6);
        b.ps.XTo = 20.5;
        const double i = b.line(2).InvUp - b.ps.Datum; // on the old datum
        profile::profileBreak(b.run, c.kind);
        EXPECT_NEAR(b.ps.GroundY, 58.2F + c.over, 1e-5);
        // a level pipe: the first tick is horizontal, 1.5 or 6 mm long
        EXPECT_TRUE(b.paper().has(19.5, i, 20.5 + c.tickEnd, i));
    }
}

TEST(profileBreak, fillsTheDropOnlyInTheDrawingAndOnlyBelowAHigherPreviousInvert)
{
    struct Case {
        std::int16_t mode;
        double previousInvert;
        int solids;
    };
    for (const Case c : {Case{profile::kCadEntities, 1000, 1}, Case{profile::kCadBlocks, 1000, 1},
                         Case{profile::kScreen, 1000, 0}, Case{profile::kCadEntities, -1000, 0}}) {
        BandRun b;
        atSecondPipe(b);
        b.ps.DrawMode = c.mode;
        b.ps.InvDownRel = c.previousInvert;
        profile::profileBreak(b.run, profile::BreakKind::Invert);
        EXPECT_EQ(b.paper().solids, c.solids) << c.mode << ' ' << c.previousInvert;
    }
}

TEST(profileBreak, withThePipeItemHiddenDrawsOnlyTheFourTicks)
{
    BandRun b;
    atSecondPipe(b);
    b.st.cfg.Cfg[20].Shown = 0;
    profile::profileBreak(b.run, profile::BreakKind::Ground);
    EXPECT_EQ(b.paper().lines.size(), 4U);
    b.st.cfg.Cfg[20].Shown = -1;
    profile::profileBreak(b.run, profile::BreakKind::Ground);
    EXPECT_EQ(b.paper().lines.size(), 4U + 7U);
}

// The strip's first position holds no previous pipe: the cut stands at the
// pipe's own station, not at the far end the first pass left in XTo.
TEST(breaks, cutsAtTheStationOfAStripsFirstPipeInTheMiddleOfAPath)
{
    BandRun b;
    b.ps.PosFrom = 2;
    b.at(2, 10, 72.6);
    b.ps.XTo = 999;
    b.line(3).GrUp = 140;
    const double i = b.line(2).InvUp - b.ps.Datum;
    profile::breaks(b.run);
    EXPECT_TRUE(b.paper().has(9, i, 10.5, i));
    for (const auto& l : b.paper().lines)
        EXPECT_LT(l.x1, 100);
}

} // namespace
