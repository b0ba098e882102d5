// The level and flag labels of a pipe: the downstream manhole's texts and
// the second invert, the labels of the labelled profile in each target (the
// manhole name on the screen whatever its item, the design flags on the
// screen only), and the profile with data table, which draws none.
#include "band_fixture.h"
#include "profile/draw/level_labels.h"
#include "profile/draw/pipe_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using testsupport::BandRun;
using Kind = testsupport::CanvasRecorder::Item::Kind;

std::vector<std::string> canvasTexts(const BandRun& b)
{
    std::vector<std::string> out;
    for (const auto& i : b.canvas.of(Kind::Text))
        out.push_back(i.text);
    return out;
}

TEST(levelLabels, labelsASecondInvertOnlyWhereTheNextPipeLeavesApart)
{
    struct Case {
        std::int32_t line;
        float leaves; // m the downstream line starts below the pipe's invert
        const char* second;
    };
    for (const Case c : {Case{1, 0.015F, "121.58"}, Case{1, 0.005F, ""}, Case{3, 0, ""}}) {
        BandRun b;
        b.ps.ProfType = 1.0;
        b.line(2).InvUp = b.line(1).InvDown - c.leaves;
        b.at(c.line, 10, 23.6);
        profile::levelLabels(b.run);
        EXPECT_EQ(b.ps.Inv2Text, c.second) << c.line << c.leaves;
        int invertLabels = 0;
        for (const auto& t : b.paper().texts)
            invertLabels += t.text.rfind("I.E. ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(invertLabels, *c.second ? 2 : 1);
        if (*c.second) {
            const auto p = b.paper();
            ASSERT_NE(p.text(std::string("I.E. ") + c.second), nullptr) << c.line;
            EXPECT_NEAR(p.text(std::string("I.E. ") + c.second)->x, b.ps.XTo + 10.5, 1e-9);
        }
    }
}

// The slope label stood 0.5 over the upstream invert less the text height
// (on it on the screen, whose texts are taller) and the diameter label a
// metre over the upstream crown, where the ground ran through it: both now
// stand along the pipe as drawn, the slope under the invert, the diameter
// over the crown, each only where it fits along the pipe.
TEST(levelLabels, writesTheLabelsOfTheLabelledProfile)
{
    BandRun b;
    b.ps.ProfType = 1.0;
    b.line(2).Slope = 0.0045F;
    b.line(2).Length = 40;
    b.at(2, 40, 23.6);
    const double fall = 40 * 0.0045;
    b.ps.InvUpRel = 21.5;
    b.ps.InvDownRel = 21.5 - fall;
    b.ps.CrownUpRel = 21.8;
    b.ps.CrownDownRel = 21.8 - fall;
    b.ps.GrDownRel = 23.6 - fall;
    profile::pipeLabels(b.run); // the target's affixes
    profile::levelLabels(b.run);
    const auto& ps = b.ps;
    EXPECT_NEAR(ps.PipeAng, 360 - std::atan(10 * static_cast<double>(0.0045F)) * 180 / 3.14159,
                1e-12);
    const auto p = b.paper();
    EXPECT_NEAR(p.text("MH3")->y, 58.2, 1e-5);
    EXPECT_NEAR(p.text("G.E. 123.50")->x, ps.XTo - 3.6, 1e-9);
    EXPECT_NEAR(p.text("I.E. 121.50")->x, ps.XTo + 5.5, 1e-9);
    EXPECT_NEAR(p.text("0+021")->x, 45.5, 1e-9);
    // y of the pipe's line from y1 at XFrom at x
    const auto lineAt = [&](double y1, double x) {
        return y1 - fall * (x - ps.XFrom) / (ps.XTo - ps.XFrom);
    };
    const auto* slope = p.text("4.5 o/oo");
    ASSERT_NE(slope, nullptr);
    EXPECT_LT(slope->y + slope->height / 10, lineAt(21.5, slope->x));
    const auto* dia = p.text("%%c300");
    ASSERT_NE(dia, nullptr);
    EXPECT_DOUBLE_EQ(dia->height, 2);
    EXPECT_GT(dia->y, lineAt(21.8, dia->x));
    EXPECT_LT(dia->y + dia->height / 10, lineAt(23.6, dia->x));

    // 10.5 m at 1:1000: the slope label does not fit between the walls and
    // is left out; the diameter label does.
    BandRun shorter;
    shorter.ps.ProfType = 1.0;
    shorter.line(2).Slope = 0.0045F;
    shorter.at(2, 40, 23.6);
    profile::pipeLabels(shorter.run);
    profile::levelLabels(shorter.run);
    const auto left = shorter.paper();
    EXPECT_EQ(left.text("4.5 o/oo"), nullptr);
    EXPECT_NE(left.text("%%c300"), nullptr);
    EXPECT_NE(left.text("MH3"), nullptr);
}

TEST(levelLabels, keepsTheDesignFlagsOnTheScreen)
{
    struct Case {
        const char* status;
        const char* flag;
        bool inDrawing;
    };
    for (const Case c :
         {Case{"ES", "Exist", true}, Case{"SD", "S,D", false}, Case{"PD", "DDF", false},
          Case{"S", "SDF", false}, Case{"P", "FP", false}, Case{"L", "", false}}) {
        BandRun b;
        b.ps.ProfType = 1.0;
        b.line(2).Status = c.status;
        b.at(2, 40, 23.6);
        profile::levelLabels(b.run);
        const auto p = b.paper();
        if (*c.flag) {
            EXPECT_EQ(p.text(c.flag) != nullptr, c.inDrawing) << c.status;
            EXPECT_EQ(canvasTexts(b),
                      c.inDrawing ? std::vector<std::string>{} : std::vector<std::string>{c.flag})
                << c.status;
        }
        EXPECT_EQ(p.text("LIFT  ST.") != nullptr, std::string(c.status) == "L");
    }
}

TEST(levelLabels, namesTheManholeOnTheScreenEvenWhenItsItemIsHidden)
{
    for (const std::int16_t mode : {profile::kScreen, profile::kCadEntities}) {
        BandRun b;
        b.ps.ProfType = 1.0;
        b.ps.DrawMode = mode;
        b.st.cfg.Cfg[1].Shown = 0;
        b.at(2, 40, 23.6);
        profile::levelLabels(b.run);
        const std::vector<std::string> screen = canvasTexts(b);
        const bool named = std::find(screen.begin(), screen.end(), "MH3") != screen.end()
                           || b.paper().hasText("MH3");
        EXPECT_EQ(named, mode == profile::kScreen);
    }
}

TEST(levelLabels, drawsNoLabelWithTheDataTableButTurnsTheAngleToDegrees)
{
    BandRun b;
    b.ps.ProfType = 2.0;
    b.line(2).Slope = 0.01F;
    b.at(2, 40, 23.6);
    profile::pipeLabels(b.run);
    profile::levelLabels(b.run);
    EXPECT_TRUE(b.paper().texts.empty());
    EXPECT_NEAR(b.ps.PipeAng, 360 - std::atan(0.1F) * 180 / 3.14159, 1e-5);
    EXPECT_EQ(b.ps.SheetRef, "10 o/oo");
    EXPECT_EQ(b.ps.DnName, "MH3");
    EXPECT_EQ(b.ps.GrText, "123.50");
}

} // namespace
