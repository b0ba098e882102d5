// The level rules of the path design on small hand-made junctions: where a
// line starts below the lines entering its manhole, the closing of small
// drops, the cover correction, the rounding to centimetres and the level of
// existing pipes.
#include "design/hydraulics.h"
#include "design/inverts.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using designtest::Fixture;

// Line 2 below line 1 (its main upstream line); line 3 enters the same
// manhole beside line 1; outer line 1 enters it from another package.
struct JunctionFixture : Fixture {
    JunctionFixture()
    {
        link(2).Up = 1;
        link(1).Down = 2;
        link(3).Down = 2;
        link(1).Join2 = 3;
        line(1).Dia = 300;
        line(1).InvDown = 100;
        line(2).GrUp = 103;
        line(2).CoverMin = 1;
        line(2).Dia = 300;
        line(3).Dia = 300;
        line(3).InvDown = 104; // above: no effect until a case lowers it
        model::resizeEmpty(t.OuterLines, 1);
        t.nOuter = 1;
    }
    float start(bool markJoins = false)
    {
        design::startInvert(ctx(), 2, markJoins);
        return line(2).InvUp;
    }
};

TEST(startInvert, matchesCrownsAndKeepsTheManholeHeadLoss)
{
    struct Case {
        float dia;
        double headloss;
        float invUp;
    };
    const Case cases[] = {
        {400, 0.00, 99.90F},                       // crowns level at 100.30
        {400, 0.10, 99.90F},                       // the drop of 0.10 is enough
        {400, 0.15, 99.85F}, {300, 0.03, 100.00F}, // a drop below 5 cm is closed again
        {300, 0.08, 99.92F},
    };
    for (const Case& c : cases) {
        JunctionFixture f;
        f.line(2).Dia = c.dia;
        f.st.MhHeadloss = c.headloss;
        EXPECT_FLOAT_EQ(f.start(), c.invUp) << c.dia << " " << c.headloss;
    }
}

TEST(startInvert, goesBelowTheCrownOfEveryOtherLineEnteringTheManhole)
{
    struct Case {
        float mainInvDown;
        float sideDia;
        float sideInvDown;
        float invUp;
    };
    const Case cases[] = {
        {100.00F, 300, 99.95F, 99.88F}, // 99.95 - (0.02 + 0.05)
        {99.90F, 300, 99.95F, 99.90F},  // 99.88 lies below the side line: the 2 cm drop closes
        {100.00F, 200, 99.95F, 99.85F}, // crown-matched, no allowance
        // Closing the 2 cm drop to the main line lifted the line above the
        // side line's crown (and here its invert above the side line's):
        // the drop stays.
        {99.80F, 300, 99.78F, 99.78F},
        {100.00F, 200, 100.08F, 99.98F},
    };
    for (const Case& c : cases) {
        JunctionFixture f;
        f.st.MhHeadloss = 0.02;
        f.line(1).InvDown = c.mainInvDown;
        f.line(3).Dia = c.sideDia;
        f.line(3).InvDown = c.sideInvDown;
        EXPECT_NEAR(f.start(), c.invUp, 1e-5) << c.mainInvDown << " " << c.sideDia;
    }

    // Crowns level with a 250 mm main line put the line's crown exactly at the
    // side line's crown; in single precision it came out 4 micrometres above
    // and the line went 5 cm below the side line for nothing.
    JunctionFixture level;
    level.line(1).Dia = 250;
    level.line(1).InvDown = 50.06F;
    level.line(3).InvDown = 50.01F;
    EXPECT_NEAR(level.start(), 50.01, 1e-5);

    JunctionFixture outer; // an outer line counts unless the network came from a workbook
    outer.st.MhHeadloss = 0.10;
    outer.t.OuterLines[1].Dia = 300;
    outer.t.OuterLines[1].InvDown = 99.5F;
    outer.link(2).OutUp = 1;
    EXPECT_NEAR(outer.start(), 99.35, 1e-5);
    outer.fromWorkbook = true;
    EXPECT_NEAR(outer.start(), 99.90, 1e-5);
}

TEST(startInvert, headsExistingLinesAndLiftStationsStartFromTheGround)
{
    struct Case {
        const char* status;
        bool head;
        float sideInvDown;
        float invUp;
    };
    const Case cases[] = {
        {"", true, 104, 101.7F},  // first line of its path: 103 - 1 - 0.3
        {"E", false, 99, 101.7F}, // no junction rule either
        {"F", false, 104, 101.7F},
        {"L", false, 99, 101.7F}, // below the side line's crown, but a lift station keeps its level
        {"F", false, 99, 98.95F}, // 99 - (0 + 0.05)
    };
    for (const Case& c : cases) {
        JunctionFixture f;
        f.line(2).Status = c.status;
        f.line(1).InvDown = 104; // above the ground: no small drop to close
        f.line(3).InvDown = c.sideInvDown;
        if (c.head) {
            model::resizeEmpty(f.t.Path, 1);
            f.t.Path[1][1] = 2;
            f.link(2).PathNo = 1;
        }
        EXPECT_FLOAT_EQ(f.start(), c.invUp) << c.status << " " << c.sideInvDown;
    }

    JunctionFixture small; // an existing line within 5 cm below the upstream invert closes the drop
    small.line(2).Status = "E";
    small.line(1).InvDown = 101.73F;
    EXPECT_FLOAT_EQ(small.start(), 101.73F);

    JunctionFixture empty; // an entering line without diameter has no crown
    empty.line(3).Dia = 0;
    empty.line(3).InvDown = 0;
    EXPECT_FLOAT_EQ(empty.start(), 100.0F);
}

TEST(startInvert, marksTheOtherEnteringLinesOutsideTheDesignRun)
{
    JunctionFixture f;
    f.start(false);
    EXPECT_EQ(f.link(3).Mark, 0);
    f.start(true);
    EXPECT_EQ(f.link(3).Mark, 1);
}

TEST(finishLine, lowersForCoverRoundsToCentimetresAndClosesSmallDrops)
{
    struct Case {
        const char* status;
        float invUp;
        float slope;
        float invUpAfter;
        float invDownAfter;
    };
    // 50 m, ground 103 -> 102, cover 1, 300 mm: the crown must stay at 100.70;
    // the upstream line ends at 99.53.
    const Case cases[] = {
        {"", 101.5F, 0.01F, 101.20F, 100.70F},  // lowered parallel: a drop at the start
        {"", 101.0F, 0.005F, 100.95F, 100.70F}, // 5 cm too shallow
        {"", 100.5F, 0.004F, 100.50F, 100.30F}, // deep enough
        {"", 99.875F, 0.0F, 99.88F, 99.88F},    // 99.875 rounds half to even: 99.88
        {"", 99.865F, 0.0F, 99.86F, 99.86F},    // 99.86499.. in single precision
        {"E", 101.5F, 0.01F, 101.50F, 101.00F}, // an existing line is never lowered
        {"", 99.52F, 0.0F, 99.53F, 99.52F},     // a 1 cm drop to the upstream line closed
        // An exact 5 cm drop stays: 99.53 - 99.48 is 0.0499954 in single
        // precision, which closed it, so that a 50 mm larger pipe lost its
        // crown matching and 5 cm of its cover.
        {"", 99.48F, 0.0F, 99.48F, 99.48F},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.link(2).Up = 1;
        f.line(1).InvDown = 99.53F;
        model::SewerLine& l = f.line(2);
        l.Status = c.status;
        l.Length = 50;
        l.GrUp = 103;
        l.GrDown = 102;
        l.CoverMin = 1;
        l.Dia = 300;
        l.InvUp = c.invUp;
        l.Slope = c.slope;
        design::finishLine(f.ctx(), 2, std::string(c.status) == "E");
        EXPECT_FLOAT_EQ(l.InvUp, c.invUpAfter) << c.status << " " << c.invUp;
        EXPECT_FLOAT_EQ(l.InvDown, c.invDownAfter) << c.status << " " << c.invUp;
        if (std::string(c.status).empty()) {
            EXPECT_FLOAT_EQ(l.WorkLevel, l.InvDown);
        }
    }
}

TEST(finishLine, carriesTheLevelOfExistingPipesDownThePath)
{
    Fixture f;
    f.link(2).Up = 1;
    f.link(1).Join2 = 3;
    f.line(1).WorkLevel = 99;
    f.line(3).WorkLevel = 98.5F; // the lower of the two pipes entering the manhole
    model::SewerLine& l = f.line(2);
    l.Status = "E";
    l.Length = 100;
    l.Slope2 = 0.002F;
    l.InvUp = 97;
    design::finishLine(f.ctx(), 2, true);
    EXPECT_FLOAT_EQ(f.line(1).WorkLevel, 98.5F);
    EXPECT_FLOAT_EQ(l.WorkLevel, 98.3F);
}

// A line lowered for its cover to 3 cm below the end of the line upstream:
// closing that drop raised its start alone and kept its slope, so that its
// end lay 3 cm below its start less slope x length and its velocities were
// those of a flatter pipe than its levels lay. The line now takes the slope
// of its levels; a slope that stays (given by a flag, simulated, edited by
// the user) keeps the drop instead.
TEST(finishLine, aDropClosedAfterTheCoverLoweringGivesTheLineTheSlopeOfItsLevels)
{
    for (const bool kept : {false, true}) {
        Fixture f;
        f.link(2).Up = 1;
        f.line(1).InvDown = 99.53F;
        model::SewerLine& l = f.line(2);
        l.Length = 50;
        l.GrUp = 101;
        l.GrDown = 100;
        l.CoverMin = 1;
        l.Dia = 300;
        l.InvUp = 99.53F;
        l.Slope = 0.016F; // ends at 98.73, 3 cm above the invert at the cover
        design::finishLine(f.ctx(), 2, kept);
        EXPECT_FLOAT_EQ(l.InvDown, 98.70F) << kept;
        EXPECT_FLOAT_EQ(l.InvUp, kept ? 99.50F : 99.53F) << kept;
        EXPECT_NEAR(l.Slope, kept ? 0.016 : 0.0166, 1e-7) << kept;
        EXPECT_NEAR(l.InvUp - l.Slope * l.Length, l.InvDown, 1e-5) << kept;
    }
}

// A 200 mm line on its own on flat ground at 100.3 m, its own minimum
// cover 1.234 m, laid at 0.005: from the start at the cover, 98.866 m, the
// rounding to whole centimetres took 4 mm of the cover and the start went a
// centimetre lower, so that the levels fell up to 1.5 cm less than the
// slope over the line and below its minimum slope, and a slope the design
// chose was kept while its levels lay flatter. An end a centimetre lower
// for its cover likewise left a slope that stays 1.4 cm off its levels. The
// levels now fall within a centimetre of the slope, a slope the design chose
// is that of its levels, and a line that would fill its pipe beyond its
// limit at the flatter slope of its levels keeps the fall of its slope.
TEST(finishLine, laysTheLevelsWithinACentimetreOfTheSlopeAndAChosenSlopeFallsWithThem)
{
    struct Case {
        const char* what;
        float length;
        float invUp;
        float fall; // m, at the slope laid
        bool kept;
        double share; // Q/Qf at the slope laid
        float up;
        float down;
        bool levelsSlope; // the slope becomes that of the levels
    };
    const Case cases[] = {
        {"1.09 cm flatter: the end a centimetre lower too", 48.18F, 98.866F, 0.2409F, false, 0.1,
         98.86F, 98.62F, true},
        {"a slope that stays, the same levels", 48.18F, 98.866F, 0.2409F, true, 0.1, 98.86F, 98.62F,
         false},
        {"1 cm flatter: the slope of the levels", 40, 98.866F, 0.2F, false, 0.1, 98.86F, 98.67F,
         true},
        {"a slope that stays, 1 cm off its levels", 40, 98.866F, 0.2F, true, 0.1, 98.86F, 98.67F,
         false},
        {"filled to h/D 0.805 at the slope of its levels: the fall of its slope", 40, 98.866F, 0.2F,
         false, 0.89, 98.86F, 98.66F, true},
        // Not at the cover: the start rounds up 4.5 mm and the end, at the
        // cover, goes a centimetre lower.
        {"1.44 cm steeper: a chosen slope as its levels", 60, 99.1655F, 0.2996F, false, 0.1, 99.17F,
         98.86F, true},
        {"1.44 cm steeper than a slope that stays: the start a centimetre lower", 60, 99.1655F,
         0.2996F, true, 0.1, 99.16F, 98.86F, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.table({{200, 0.005F}});
        model::SewerLine& l = f.line(2);
        l.Length = c.length;
        l.GrUp = c.invUp < 99 ? 100.3F : 101.0F; // at the cover, or deeper
        l.GrDown = 100.3F;
        l.CoverMin = 1.234F;
        l.Dia = 200;
        l.InvUp = c.invUp;
        l.Slope = c.fall / c.length;
        const float laid = l.Slope;
        f.calc(2).Qd = static_cast<float>(c.share * design::fullCapacity(200, laid, 0.013));
        design::finishLine(f.ctx(), 2, c.kept);
        EXPECT_FLOAT_EQ(l.InvUp, c.up) << c.what;
        EXPECT_FLOAT_EQ(l.InvDown, c.down) << c.what;
        const double levels = (static_cast<double>(l.InvUp) - l.InvDown) / l.Length;
        EXPECT_FLOAT_EQ(l.Slope, c.levelsSlope ? static_cast<float>(levels) : laid) << c.what;
        EXPECT_LE(std::fabs(levels - l.Slope) * l.Length, 0.01 + 1e-4) << c.what;
        EXPECT_GE((levels - laid) * l.Length, -0.01 - 1e-4) << c.what << ": at most 1 cm flatter";
    }
}

} // namespace
