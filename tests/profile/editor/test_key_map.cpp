// The key map of the profile window's canvas and of the item-colour swatch:
// virtual key codes with the exact modifier masks, on the sample drawing with
// a recording stand-in for the re-design.
#include "edit_fixture.h"

#include <gtest/gtest.h>

namespace {

using profile::editor::kAlt;
using profile::editor::kCtrl;
using profile::editor::kShift;
using testsupport::EditSample;
using testsupport::Request;

// Windows virtual-key codes: VK_TAB is 9, the arrows run from 37, and the function keys from 112
// for F1, so F2 is 113 and F9 is 120.
constexpr int kTab = 9;
constexpr int kRight = 39;
constexpr int kLeft = 37;
constexpr int kF2 = 113;
constexpr int kF3 = 114;
constexpr int kF4 = 115;
constexpr int kF6 = 117;
constexpr int kF8 = 119;
constexpr int kF9 = 120;

TEST(KeyMap, tabMovesOnlyWithoutModifierOrWithShift)
{
    EditSample s;
    const std::int32_t start = s.ed->ps.SelHigh;
    (void)s.edits->prof1_KeyDown(kTab, kCtrl);
    (void)s.edits->prof1_KeyDown(kTab, kAlt);
    EXPECT_EQ(s.ed->ps.SelHigh, start);
    (void)s.edits->prof1_KeyDown(kTab, 0);
    // Plain Tab moves SelHigh down by one, and Shift+Tab moves it back up by one.
    EXPECT_EQ(s.ed->ps.SelHigh, start - 1);
    (void)s.edits->prof1_KeyDown(kTab, kShift);
    EXPECT_EQ(s.ed->ps.SelHigh, start);
}

TEST(KeyMap, digitsSetTheEditStepAndKeyPadDigitsBecomeDigits)
{
    EditSample s;
    // VK_NUMPAD5 is 101; the handler returns the key it passes on, the digit '5' (53), and sets
    // the step and Label8 to 5.
    EXPECT_EQ(s.edits->prof1_KeyDown(96 + 5, 0), 48 + 5);
    EXPECT_EQ(s.ed->m.EditStep, 5);
    EXPECT_EQ(s.ed->c.Label8, "5");
    // Ctrl+0 still passes 48 on but sets the step to 10, not 0.
    EXPECT_EQ(s.edits->prof1_KeyDown(48, kCtrl), 48);
    EXPECT_EQ(s.ed->m.EditStep, 10);
    // A return of 0 means the key was taken; Ctrl+M records one re-design request of kind 3.
    EXPECT_EQ(s.edits->prof1_KeyDown(77, kCtrl), 0); // Ctrl+M: mean slope, key taken
    EXPECT_EQ(s.calls.back().second, 3);
}

TEST(KeyMap, displaySwitchesCycle)
{
    EditSample s;
    std::string heights;
    // Six Alt+H presses read 1, 2, 3, 4, 0, 1: the height step counts up to 4 and then wraps to 0.
    for (int i = 0; i < 6; ++i) {
        (void)s.edits->prof1_KeyDown(72, kAlt);
        heights += std::to_string(s.ed->ps.HeightStep);
    }
    EXPECT_EQ(heights, "123401");
    (void)s.edits->prof1_KeyDown(72, 0); // H without Alt: nothing
    EXPECT_EQ(s.ed->ps.HeightStep, 1);
    (void)s.edits->prof1_KeyDown(84, kAlt);
    EXPECT_EQ(s.ed->ps.ProfType, 2.0);
    EXPECT_EQ(s.ed->ps.HeightStep, 0);
    (void)s.edits->prof1_KeyDown(84, kAlt);
    EXPECT_EQ(s.ed->ps.ProfType, 1.0);
    (void)s.edits->prof1_KeyDown(73, kAlt);
    EXPECT_EQ(s.ed->ps.HydInfo, 1);
    (void)s.edits->prof1_KeyDown(76, kShift);
    EXPECT_EQ(s.ed->ps.ShowPathNo, 1.0);
    (void)s.edits->prof1_KeyDown(82, kAlt);
    EXPECT_TRUE(s.ed->ps.ShowRefs);
    (void)s.edits->prof1_KeyDown(82, kAlt | kCtrl); // redraw only
    EXPECT_TRUE(s.ed->ps.ShowRefs);
}

TEST(KeyMap, altBCountsTheDrawingBaseUpAndWrapsOnTheCanvasAndTheSwatch)
{
    EditSample s;
    model::Tables& t = s.st.tables;
    const std::int32_t p = model::row(t.Links, s.lineAt(s.ed->ps.SelHigh)).PathNo;
    ASSERT_GT(p, 0);
    // Column 6 of the selected line's path row is the base that Alt+B steps.
    double& base = t.Path[static_cast<std::size_t>(p)][6];
    s.ed->ps.HeightStep = 1;
    base = 16; // 4 x 1 + 12
    (void)s.edits->prof1_KeyDown(66, kAlt);
    EXPECT_EQ(base, -2);
    (void)s.edits->prof1_KeyDown(66, kAlt);
    EXPECT_EQ(base, -1);
    base = 7;
    (void)s.edits->Picture1_KeyDown(66, kAlt);
    EXPECT_EQ(base, -1);
}

TEST(KeyMap, slopeAndCoverKeysStepTheSpinners)
{
    EditSample s;
    const std::int32_t p = s.lineAt(s.ed->ps.SelHigh);
    s.line(p).Slope = 0.005F;
    s.line(p).CoverMin = 1;
    (void)s.edits->prof1_KeyDown(kF3, 0);
    // F3 raises the slope by 0.001 (0.005 to 0.006), Shift+F4 lowers it by 0.0001, and Shift+F6
    // raises CoverMin by 0.1; each records one re-design, three in all.
    EXPECT_NEAR(s.line(p).Slope, 0.006, 1e-7);
    (void)s.edits->prof1_KeyDown(kF4, kShift);
    EXPECT_NEAR(s.line(p).Slope, 0.0059, 1e-7);
    (void)s.edits->prof1_KeyDown(kF6, kShift);
    EXPECT_NEAR(s.line(p).CoverMin, 1.1, 1e-6);
    EXPECT_EQ(s.calls.size(), 3U);
    // A spinner at the end of its range: the key does nothing.
    s.edits->setVScroll1(0);
    s.calls.clear();
    (void)s.edits->prof1_KeyDown(kF3, 0);
    EXPECT_TRUE(s.calls.empty());
}

TEST(KeyMap, f2StepsTheDiameterUpAndFlagsDOnce)
{
    EditSample s;
    model::Tables& t = s.st.tables;
    const std::int32_t p = s.lineAt(s.ed->ps.SelHigh);
    s.line(p).Dia = t.DiaTab[1].Dia;
    s.line(p).Status = "D      ";
    (void)s.edits->prof1_KeyDown(kF2, 0);
    // F2 moves the diameter from DiaTab[1] to DiaTab[2] and leaves a status that already starts
    // with D as it is.
    EXPECT_EQ(s.line(p).Dia, t.DiaTab[2].Dia);
    EXPECT_EQ(s.line(p).Status.str(), "D      ");
    s.line(p).Status = "E      ";
    (void)s.edits->prof1_KeyDown(kF2, kCtrl);
    // Ctrl+F2 on "E" puts one D in front, giving "DE"; both presses record the request {p, 3}.
    EXPECT_EQ(s.line(p).Status.str(), "DE     ");
    EXPECT_EQ(s.calls, (std::vector<Request>{{p, 3}, {p, 3}}));
    // The swatch's Shift+F2 steps down without a re-design.
    s.calls.clear();
    (void)s.edits->Picture1_KeyDown(kF2, kShift);
    EXPECT_TRUE(s.calls.empty());
}

TEST(KeyMap, ctrlArrowsPanAndWidenOrNarrowTheRun)
{
    EditSample s;
    model::Tables& t = s.st.tables;
    s.ed->m.EditStep = 2;
    const double panX = s.ed->ps.PanX;
    (void)s.edits->prof1_KeyDown(kLeft, kCtrl); // one pipe: the step only
    EXPECT_DOUBLE_EQ(s.ed->ps.PanX, panX + 2);
    // The outlet pipe of the path: Ctrl+Right pans but does not widen.
    std::int32_t pos = s.ed->ps.SelHigh;
    // Walks back from the selection to the first position whose line has no downstream line, or to
    // position 1.
    while (pos > 1 && model::row(t.Links, s.lineAt(pos)).Down != 0)
        --pos;
    s.select(pos, pos);
    const double before = s.ed->ps.PanX;
    const double drawn = s.line(s.lineAt(pos)).Length / s.ed->ps.HScale;
    (void)s.edits->prof1_KeyDown(kRight, kCtrl);
    EXPECT_EQ(s.ed->ps.SelLow, pos);
    // At the outlet, Ctrl+Right keeps SelLow, pans back by the step, and adds the pipe's drawn
    // length, Length / HScale.
    EXPECT_NEAR(s.ed->ps.PanX, before - 2 + drawn, 1e-3);
}

TEST(KeyMap, f9FollowsTheJoiningOrTheNextLineAndF8OpensTheSearch)
{
    EditSample s;
    model::Tables& t = s.st.tables;
    // A pipe without joining line: F9 goes to its downstream line.
    std::int32_t pos = 0;
    // Searches from End1 down to Start1 for the first pipe with no Join2 but with a downstream
    // line.
    for (std::int32_t k = s.ed->ps.End1; k >= s.ed->ps.Start1 && pos == 0; --k) {
        const model::LineLink& l = model::row(t.Links, s.lineAt(k));
        if (l.Join2 == 0 && l.Down > 0)
            pos = k;
    }
    ASSERT_GT(pos, 0);
    s.select(pos, pos);
    const std::int32_t down = model::row(t.Links, s.lineAt(pos)).Down;
    (void)s.edits->prof1_KeyDown(kF9, 0);
    EXPECT_EQ(s.lineAt(s.ed->ps.SelHigh), down);
    // Alt+F9 without a third joining line: back to the main upstream line.
    const std::int32_t up = model::row(t.Links, down).Up;
    // Checked only when the downstream line has no Join3 and has an upstream line.
    if (model::row(t.Links, down).Join3 == 0 && up > 0) {
        (void)s.edits->prof1_KeyDown(kF9, kAlt);
        EXPECT_EQ(s.lineAt(s.ed->ps.SelHigh), up);
    }
    // Shift+F9: nothing.
    const std::int32_t here = s.ed->ps.SelHigh;
    (void)s.edits->prof1_KeyDown(kF9, kShift);
    EXPECT_EQ(s.ed->ps.SelHigh, here);

    (void)s.edits->prof1_KeyDown(kF8, 0);
    // F8 opens the search frame from the canvas; from the swatch it must leave Frame3 closed.
    EXPECT_TRUE(s.edits->c.Frame3);
    s.edits->c.Frame3 = false;
    (void)s.edits->Picture1_KeyDown(kF8, 0);
    EXPECT_FALSE(s.edits->c.Frame3);
}

// The swatch's look-up took a one-strip sheet's strip from the first slot,
// which the sheet table leaves empty, and could walk below the strip.
TEST(KeyMap, theSwatchF9FindsTheJoiningLineInTheStripHoldingItOrLeavesTheSelection)
{
    EditSample s;
    model::Tables& t = s.st.tables;
    std::int32_t pos = 0;
    for (std::int32_t k = 1; k <= t.nL && pos == 0; ++k)
        if (model::row(t.Links, s.lineAt(k)).Join2 > 0)
            pos = k;
    ASSERT_GT(pos, 0);
    s.select(pos, pos);
    const std::int32_t target = model::row(t.Links, s.lineAt(pos)).Join2;
    (void)s.edits->Picture1_KeyDown(kF9, 0);
    // The lines are compared by upstream manhole: the selection must land on a line that starts
    // where the Join2 target starts, and be a single line.
    EXPECT_EQ(t.Lines[static_cast<std::size_t>(s.lineAt(s.ed->ps.SelHigh))].From,
              t.Lines[static_cast<std::size_t>(target)].From);
    EXPECT_EQ(s.ed->ps.SelHigh, s.ed->ps.SelLow);

    // A target whose sheet does not hold it: the selection stays.
    ASSERT_GT(t.nSheet, 1);
    float& sheet = model::row(t.Calc, target).Sheet;
    // Moves the target's sheet on by one, wrapping at nSheet (with 3 sheets, 2 becomes 0), so its
    // new sheet does not hold it.
    sheet = static_cast<float>((model::toInt(sheet) + 1) % t.nSheet);
    s.select(pos, pos);
    (void)s.edits->Picture1_KeyDown(kF9, 0);
    EXPECT_EQ(s.ed->ps.SelHigh, pos);
}

TEST(KeyHelp, theHelpPanelShowsItsFixedLinesAndOkRedraws)
{
    EditSample s;
    s.edits->Command41_Click();
    EXPECT_TRUE(s.edits->c.Frame9);
    // Entries 7 and 8 of kKeyHelp must match character for character.
    EXPECT_EQ(std::string(profile::editor::kKeyHelp[7]), "Alt +H ----->Prof Hight");
    EXPECT_EQ(std::string(profile::editor::kKeyHelp[8]), "Alt+I----->Hydrulic Iformation");
    const std::int32_t redraws = s.ed->redraws;
    s.edits->Command42_Click();
    EXPECT_FALSE(s.edits->c.Frame9);
    // OK hides the help frame and redraws exactly once.
    EXPECT_EQ(s.ed->redraws, redraws + 1);
}

} // namespace
