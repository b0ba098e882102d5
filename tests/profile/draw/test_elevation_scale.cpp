// The elevation scale: how many numbers, what each reads beside the level
// lines (the profile lowered by BaseShift), where they stand, the path label
// on the screen, and the block target's numbers as the line and text
// target's.
#include "band_fixture.h"
#include "model/numtext.h"
#include "profile/draw/breaks.h"
#include "profile/draw/elevation_scale.h"
#include "profile/draw/position_setup.h"
#include "profile/draw/primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testsupport::BandRun;

// Line 1 as a path start at x 10 with the stored base shift given.
void pathStart(BandRun& b, float ground, std::int32_t baseShift = 0, std::int16_t heightStep = 0)
{
    b.ps.HeightStep = heightStep;
    b.line(1).GrUp = ground;
    b.at(1, 10, 0);
    b.ps.BaseShift = baseShift;
    profile::startGround(b.run);
    profile::setDatum(b.run);
}

// Each number stood the fraction of the ground level higher than its line:
// with a ground of 121.48, 0.68 over the line it names and just under the
// next one up, which a reader took for it. It now stands 0.2 over its line.
// The profile lowered by a base shift puts the lowest levels under the
// band's foot, where the band has no line: they get no number (they stood
// in the data table).
TEST(Elv, writesOneNumberPerMetreOfTheBandJustOverTheLineOfItsLevel)
{
    struct Case {
        float ground;
        std::int32_t shift;
        std::int16_t step;
        std::size_t labels;
        const char* first;
    };
    for (const Case c : {Case{123.7F, 0, 0, 15, "123"}, Case{123.7F, 2, 0, 13, "123"},
                         Case{123.7F, 0, 1, 19, "123"}, Case{121.48F, 0, 0, 15, "121"},
                         Case{99.95F, 3, 0, 12, "99"}, Case{107.0F, 0, 0, 15, "107"},
                         Case{-0.7F, 0, 0, 15, "0"}}) {
        BandRun b;
        pathStart(b, c.ground, c.shift, c.step);
        profile::Elv(b.run);
        const auto p = b.paper();
        ASSERT_EQ(p.texts.size(), c.labels);
        for (std::size_t k = 0; k < p.texts.size(); ++k) {
            const auto& t = p.texts[k];
            // the y of the level the label names, a whole level line of the band
            const double lineY = std::stod(t.text) - b.ps.Datum;
            EXPECT_NEAR(t.y, lineY + 0.2, 1e-4) << c.ground << ' ' << t.text;
            const double fromBase = lineY - 58.2F;
            EXPECT_NEAR(fromBase, std::round(fromBase), 1e-4) << c.ground << ' ' << t.text;
        }
        const auto& t0 = p.texts.front();
        EXPECT_EQ(t0.text, c.first);
        EXPECT_DOUBLE_EQ(t0.x, 10 - 22 - t0.text.size() * 2.5 / 2);
        EXPECT_DOUBLE_EQ(t0.height, 2.0);
        EXPECT_EQ(p.texts[1].text, model::FormatNum(std::stod(c.first) - 1, 0));
    }
}

TEST(Elv, standsRightOfTheStationRightToLeftAndLabelsThePathOnTheScreenOnly)
{
    BandRun b;
    pathStart(b, 123.7F);
    b.ps.DrawDir = 2;
    profile::Elv(b.run);
    EXPECT_DOUBLE_EQ(b.paper().texts.front().x, 22);
    EXPECT_FALSE(b.paper().hasText("L1"));

    BandRun s;
    pathStart(s, 123.7F);
    s.ps.DrawMode = profile::kScreen;
    profile::Elv(s.run);
    const auto texts = s.canvas.of(testsupport::CanvasRecorder::Item::Kind::Text);
    ASSERT_EQ(texts.size(), 16U);
    EXPECT_EQ(texts.back().text, "L1");
    EXPECT_EQ(texts.back().rgb, model::AciColor(60));
}

// The block target wrote the numbers 4 high (0.4 right to left, beside the
// others' place) and a level in two decimals over the lowest number, "N.00"
// over "N": it now writes them as the line and text target does, the same
// texts at the same places, after a break as well.
TEST(Elv, inTheBlockTargetWritesTheNumbersAsTheLineAndTextTargetDoes)
{
    struct Case {
        std::int32_t shift;
        int brk; // 0 none, 1 ground, 2 invert
        int dir;
    };
    for (const Case c : {Case{0, 0, 1}, Case{2, 0, 1}, Case{0, 0, 2}, Case{2, 1, 1}, Case{0, 2, 1},
                         Case{0, 2, 2}}) {
        std::vector<std::vector<std::tuple<std::string, double, double, double>>> drawn;
        for (const std::int16_t mode : {profile::kCadEntities, profile::kCadBlocks}) {
            BandRun b;
            pathStart(b, 123.7F, c.shift);
            b.ps.DrawDir = static_cast<std::int16_t>(c.dir);
            b.ps.DrawMode = mode;
            if (c.brk == 0) {
                profile::Elv(b.run);
            } else {
                b.at(2, 20.5, 72.6);
                b.line(2).GrUp = 123.7F;
                b.ps.XTo = 20.5;
                profile::profileBreak(b.run, c.brk == 1 ? profile::BreakKind::Ground
                                                        : profile::BreakKind::Invert);
            }
            drawn.emplace_back();
            for (const auto& t : b.paper().texts)
                drawn.back().emplace_back(t.text, t.x, t.y, t.height);
        }
        EXPECT_EQ(drawn[1], drawn[0]) << c.shift << ' ' << c.brk << ' ' << c.dir;
        // no number for a level without its line in the band: under the
        // foot (the profile lowered by 2), 15 over it (after an invert break)
        const std::size_t numbers = c.brk == 0 ? 15 - c.shift : c.brk == 2 ? 8 : 9;
        EXPECT_EQ(drawn[1].size(), numbers);
    }
}

// A sheet's scales wait for the end of their strip. A break at the strip's
// first station drew its scale over the one drawn there before, whose
// numbers stood first: the profile after the break read a whole metre and
// more off. The scale of a break stands clear of the profile's lines: where
// they run through its place over the pipe before the break, its numbers
// stand together beside the station, over the pipe after it.
TEST(elvsub, theScaleOfABreakReplacesTheOneAtItsStationAndStandsClearOfTheLines)
{
    const double broken = 58.2 + 15 + 0.7; // the ground's y after an invert break
    const auto levelOf = [&](const testsupport::PaperText& t) {
        return 123 - std::stod(t.text) - (broken - 0.7 - (t.y - 0.2));
    };
    {
        BandRun b;
        pathStart(b, 123.7F);
        b.run.places.placing(true);
        b.run.places.station(10);
        b.run.places.station(20.5);
        profile::Elv(b.run);
        profile::elvsub(b.run, {1, 10, broken, true, false});
        profile::placeWaitingTexts(b.run);
        const auto p = b.paper();
        ASSERT_EQ(p.texts.size(), 8U); // no number over the band's top line
        for (const auto& t : p.texts)
            EXPECT_NEAR(levelOf(t), 0, 1e-4) << t.text << " at " << t.y;
    }
    {
        BandRun b;
        pathStart(b, 123.7F);
        b.run.places.placing(true);
        for (const double x : {10.0, 40.0, 80.0})
            b.run.places.station(x);
        // the pipe before the break, across the place of the break's numbers
        profile::LINEplot(b.run, 10, 74, 40, 64, profile::kCadEntities, 3, "");
        profile::elvsub(b.run, {1, 40, broken, true, false});
        profile::placeWaitingTexts(b.run);
        const auto p = b.paper();
        ASSERT_EQ(p.texts.size(), 8U);
        for (const auto& t : p.texts) {
            EXPECT_DOUBLE_EQ(t.x, p.texts.front().x) << t.text;
            EXPECT_NEAR(levelOf(t), 0, 1e-4) << t.text;
        }
        EXPECT_GE(p.texts.front().x, 40 + profile::kScaleBeside);
        EXPECT_LT(p.texts.front().x, 80);
    }
    {
        // Manholes closer than a scale's place to its station: the place of
        // the next break's scale lies behind this break's station, and
        // kept its numbers from standing beside it (they stood over the
        // lines, or were left out where texts stood at their place).
        BandRun b;
        pathStart(b, 123.7F);
        b.run.places.placing(true);
        for (const double x : {10.0, 15.0, 24.4, 60.0})
            b.run.places.station(x);
        profile::LINEplot(b.run, -14, 74, -4, 64, profile::kCadEntities, 3, "");
        profile::elvsub(b.run, {1, 15, broken, true, false});
        profile::elvsub(b.run, {2, 24.4, broken, true, false});
        profile::placeWaitingTexts(b.run);
        const auto p = b.paper();
        std::size_t beside = 0;
        for (const auto& t : p.texts) {
            if (t.x < 15 + profile::kScaleBeside || t.x >= 24.4)
                continue;
            ++beside;
            EXPECT_NEAR(levelOf(t), 0, 1e-4) << t.text;
        }
        EXPECT_EQ(beside, 8U);
    }
}

} // namespace

namespace {

// A pipe whose upstream ground is no number (a level text "1e308") stands
// its profile on its downstream ground. The scale of a path starting there,
// and of a break before it, was worked out from the upstream ground: every
// number stood at no number and was dropped without a word.
TEST(Elv, aPipeWhoseUpstreamGroundIsNoNumberReadsItsScaleOnItsDownstreamGround)
{
    const float none = std::numeric_limits<float>::infinity();
    {
        BandRun b;
        b.line(1).GrDown = 123.7F;
        pathStart(b, none);
        profile::Elv(b.run);
        const auto p = b.paper();
        ASSERT_EQ(p.texts.size(), 15U);
        EXPECT_EQ(p.texts.front().text, "123");
        for (const auto& t : p.texts)
            EXPECT_NEAR(t.y, std::stod(t.text) - b.ps.Datum + 0.2, 1e-4) << t.text;
    }
    {
        BandRun b;
        pathStart(b, 130.4F);
        b.line(1).GrUp = none;
        b.line(1).GrDown = 123.7F;
        b.line(1).InvUp = 120;
        profile::profileBreak(b.run, profile::BreakKind::Invert);
        EXPECT_TRUE(std::isfinite(b.ps.Datum));
        EXPECT_NEAR(b.ps.GroundY + b.ps.Datum, 123.7, 1e-4);
        std::size_t numbers = 0;
        for (const auto& t : b.paper().texts)
            if (t.text.find_first_not_of("0123456789") == std::string::npos) {
                ++numbers;
                EXPECT_NEAR(t.y, std::stod(t.text) - b.ps.Datum + 0.2, 1e-4) << t.text;
            }
        EXPECT_GT(numbers, 0U);
    }
}

} // namespace
