// The flag, diameter, strategy and mean-slope edits of the profile window:
// what each does to the tables and which re-design it asks for (a recording
// stand-in), then end to end with the design engine on the sample drawing.
#include "design/context.h"
#include "design/min_slope.h"
#include "edit_fixture.h"
#include "model/numtext.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using profile::editor::EditPanel;
using testsupport::EditSample;
using testsupport::Request;

TEST(PipeEdits, flagButtonsSetTheStatusAndAskTheirRedesign)
{
    EditSample s;
    const std::int32_t p = s.lineAt(s.ed->ps.SelHigh);
    struct Case {
        const char* name;
        std::function<void(EditPanel&)> click;
        const char* before;
        const char* after;
        int code; // -1: no re-design
    };
    const std::vector<Case> cases{
        {"SDF", &EditPanel::Command11_Click, "  E    ", "SE     ", -1},
        {"DDF", &EditPanel::Command12_Click, "  E    ", "D  E   ", -1},
        {"DDF off", &EditPanel::Command12_Click, "D  E   ", "   E   ", 3},
        {"SDF", &EditPanel::Command11_Click, "D      ", "SD     ", -1},
        {"SDF", &EditPanel::Command11_Click, "SD     ", " D     ", -1},
        {"P", &EditPanel::Command43_Click, "ED     ", "P      ", -1},
        {"P", &EditPanel::Command43_Click, "P      ", "       ", -1},
        {"Lift", &EditPanel::Command13_Click, "EDSLPF9", "EDS PF9", 0},
        {"Lift", &EditPanel::Command13_Click, "ESDPF99", "LESDPF9", 0},
        {"SDF", &EditPanel::Command11_Click, "s      ", "       ", -1},
        {"Exist", &EditPanel::Command22_Click, "       ", "E      ", 0},
        {"Opt", &EditPanel::Command23_Click, "S      ", "S      ", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " [" + c.before + "]");
        s.line(p).Status = c.before;
        s.calls.clear();
        const std::int32_t redraws = s.ed->redraws;
        c.click(*s.edits);
        EXPECT_EQ(s.line(p).Status.str(), c.after);
        if (c.code < 0)
            EXPECT_TRUE(s.calls.empty());
        else
            EXPECT_EQ(s.calls, (std::vector<Request>{{p, c.code}}));
        EXPECT_EQ(s.ed->redraws, redraws + (c.name == std::string("Opt") ? 0 : 1));
    }
}

TEST(PipeEdits, diameterAndStrategyEditsAskTheirRedesignFromTheirPipe)
{
    EditSample s;
    const std::int32_t p = s.lineAt(s.ed->ps.SelHigh);
    s.line(p).Status = "S      ";
    s.edits->Command26_Click();
    EXPECT_EQ(s.calls, (std::vector<Request>{{p, 6}}));
    EXPECT_EQ(s.dialogs.messages.back(), "SDF Line\nCannot Change Slope");

    s.calls.clear();
    s.edits->Slider1_MouseUp(4);
    EXPECT_EQ(s.line(p).DiaSel, 4);
    EXPECT_EQ(s.calls, (std::vector<Request>{{p, 5}}));

    // The picker over the first marker, twice: one "D" in front.
    s.calls.clear();
    s.line(p).Status = "E      ";
    const std::int32_t marker = 1;
    ASSERT_EQ(model::toInt(
                  model::leadingNumber(s.ed->draw.overlay(profile::Overlay::Picdia, marker).tag)),
              p);
    s.edits->Picdia_MouseDown(marker);
    EXPECT_TRUE(s.ed->draw.combo5Visible);
    EXPECT_EQ(s.edits->c.Combo5.items.size(), static_cast<std::size_t>(s.st.tables.nDia));
    EXPECT_EQ(s.edits->c.Combo5.text(), profile::editor::shortText(s.line(p).Dia));
    s.edits->Combo5_Click(1);
    EXPECT_EQ(s.line(p).Dia, s.st.tables.DiaTab[2].Dia);
    EXPECT_FALSE(s.ed->draw.combo5Visible);
    EXPECT_EQ(s.edits->c.Text19Tag, "Picd1");
    s.edits->Picdia_MouseDown(marker);
    s.edits->Combo5_Click(-1); // empty text: the diameter stays
    EXPECT_EQ(s.line(p).Dia, s.st.tables.DiaTab[2].Dia);
    EXPECT_EQ(s.line(p).Status.str(), "DE     ");
    EXPECT_EQ(s.calls, (std::vector<Request>{{p, 3}, {p, 3}}));

    // A click on the picker that no marker opened does nothing.
    s.calls.clear();
    s.edits->c.Combo5Tag = "Pcov1";
    s.edits->Combo5_Click(0);
    EXPECT_TRUE(s.calls.empty());
}

TEST(PipeEdits, meanSlopeOverTheSelectionIsLengthWeightedAndRoundedToFourDecimals)
{
    EditSample s;
    s.select(s.ed->ps.End1, s.ed->ps.End1 - 1);
    model::SewerLine& a = s.line(s.lineAt(s.ed->ps.SelHigh));
    model::SewerLine& b = s.line(s.lineAt(s.ed->ps.SelLow));
    a.Length = 10;
    a.Slope = 0.004F;
    b.Length = 30;
    b.Slope = 0.002F;
    s.edits->Command10_Click();
    EXPECT_FLOAT_EQ(a.Slope, 0.0025F);
    EXPECT_FLOAT_EQ(b.Slope, 0.0025F);
    EXPECT_EQ(s.calls, (std::vector<Request>{{s.lineAt(s.ed->ps.SelHigh), 3}}));

    // Pipes without length leave their slopes (and the window goes on).
    a.Length = 0;
    b.Length = 0;
    a.Slope = 0.007F;
    s.edits->Command10_Click();
    EXPECT_FLOAT_EQ(a.Slope, 0.007F);

    // One pipe: its own slope to four decimals.
    s.select(s.ed->ps.End1, s.ed->ps.End1);
    a.Length = 12;
    a.Slope = 0.012345F;
    s.edits->Command10_Click();
    EXPECT_FLOAT_EQ(a.Slope, 0.0123F);
}

TEST(PipeEdits, existMovesTheSlopeToAndFromTheSecondSlope)
{
    EditSample s;
    const std::int32_t p = s.lineAt(s.ed->ps.SelHigh);
    model::SewerLine& l = s.line(p);
    l.Status = "       ";
    l.Slope = 0.006F;
    l.Slope2 = 0;
    s.edits->Command22_Click();
    EXPECT_EQ(l.Status.str(), "E      ");
    EXPECT_FLOAT_EQ(l.Slope2, 0.006F);
    l.Slope = 0.009F;
    s.edits->Command22_Click();
    EXPECT_FLOAT_EQ(l.Slope, 0.006F);
    EXPECT_EQ(l.Status.str(), "       ");

    // A water system keeps the slope when "E" goes; an upstream existing
    // pipe gives its slope to the second slope.
    s.st.settings.SysType = 3;
    l.Status = "E      ";
    l.Slope = 0.003F;
    s.edits->Command22_Click();
    EXPECT_FLOAT_EQ(l.Slope, 0.003F);
    const std::int32_t u = model::row(s.st.tables.Links, p).Up;
    if (u > 0) {
        s.line(u).Status = "e      ";
        s.line(u).Slope = 0.0123F;
        s.edits->Command22_Click();
        EXPECT_FLOAT_EQ(l.Slope2, 0.0123F);
    }
}

// End to end with the design engine.
TEST(PipeEditsDesigned, meanSlopeRedesignsTheInvertsBelow)
{
    EditSample s(true);
    const std::int32_t hi = s.ed->ps.End1;
    s.select(hi, hi - 1);
    const std::int32_t a = s.lineAt(hi);
    const std::int32_t b = s.lineAt(hi - 1);
    ASSERT_EQ(model::row(s.st.tables.Links, a).Down, b);
    // Existing pipes: the design raises no slope of theirs to its minimum.
    s.line(a).Length = 10;
    s.line(a).Slope = 0.004F;
    s.line(b).Length = 30;
    s.line(b).Slope = 0.002F;
    s.line(a).Status = "E      ";
    s.line(b).Status = "E      ";
    s.edits->Command10_Click();
    EXPECT_FLOAT_EQ(s.line(a).Slope, 0.0025F);
    EXPECT_FLOAT_EQ(s.line(b).Slope, 0.0025F);
    EXPECT_NEAR(s.line(a).InvDown, s.line(a).InvUp - 10 * 0.0025, 0.011);
    EXPECT_NEAR(s.line(b).InvDown, s.line(b).InvUp - 30 * 0.0025, 0.011);
    EXPECT_LE(s.line(b).InvUp, s.line(a).InvDown + 1e-4);
    if (const std::int32_t c = model::row(s.st.tables.Links, b).Down; c > 0) {
        EXPECT_LE(s.line(c).InvUp, s.line(b).InvDown + 1e-4);
    }
}

// Every re-design of an edit ends with the check of the network against the
// criteria: the last pipe of the sheet given 400 per mille runs faster than
// its maximum.
TEST(PipeEditsDesigned, anEditIsJudgedAgainstTheCriteria)
{
    EditSample s(true);
    const std::int32_t pos = s.ed->ps.Start1;
    s.select(pos, pos);
    const std::int32_t p = s.lineAt(pos);
    s.edits->c.Text2 = "400";
    s.edits->Text2_Click();
    ASSERT_FLOAT_EQ(s.line(p).Slope, 0.4F);
    const auto log = s.panel.logLines();
    ASSERT_GE(log.size(), 2U);
    const std::string place = "Line " + std::to_string(p) + " (";
    EXPECT_EQ(log[log.size() - 2].rfind(place, 0), 0U) << log[log.size() - 2];
    EXPECT_NE(log[log.size() - 2].find("m/s, above the maximum 3 m/s"), std::string::npos)
        << log[log.size() - 2];
    EXPECT_EQ(log.back(), "1 line outside the criteria (levels within 5 mm, h/D, velocities "
                          "and flows within 0.01 %): error markers on layer ERROR show them");
}

TEST(PipeEditsDesigned, diaMinusRefusesAtTheLargestDiameterEnteringTheNode)
{
    EditSample s(true);
    model::Tables& t = s.st.tables;
    // A pipe with an upstream line: take its diameter up to the largest entering.
    std::int32_t pos = 0;
    for (std::int32_t k = s.ed->ps.Start1; k <= s.ed->ps.End1 && pos == 0; ++k)
        if (model::row(t.Links, s.lineAt(k)).Up > 0)
            pos = k;
    ASSERT_GT(pos, 0);
    s.select(pos, pos);
    const std::int32_t p = s.lineAt(pos);
    const std::int32_t u = model::row(t.Links, p).Up;
    s.line(p).Dia = s.line(u).Dia;
    for (const std::int32_t j : {model::row(t.Links, u).Join2, model::row(t.Links, u).Join3})
        if (j > 0)
            s.line(p).Dia = std::max(s.line(p).Dia, s.line(j).Dia);
    const float before = s.line(p).Dia;
    const std::int32_t redraws = s.ed->redraws;
    s.edits->Command25_Click();
    EXPECT_EQ(s.dialogs.messages.back(), "Cannot Reduce Diameter");
    EXPECT_EQ(s.line(p).Dia, before);
    EXPECT_EQ(s.ed->redraws, redraws);

    // "Dia+" on a pipe flagged "S": the re-design runs, then the box.
    s.line(p).Status = "S      ";
    const float slope = s.line(p).Slope;
    s.edits->Command26_Click();
    EXPECT_EQ(s.dialogs.messages.back(), "SDF Line\nCannot Change Slope");
    EXPECT_EQ(s.line(p).Slope, slope);
}

TEST(PipeEditsDesigned, diaMinusOnTheHeadPipeTakesTheNextSmallerDiameter)
{
    EditSample s(true);
    model::Tables& t = s.st.tables;
    const std::int32_t pos = s.ed->ps.End1;
    s.select(pos, pos);
    const std::int32_t p = s.lineAt(pos);
    ASSERT_EQ(model::row(t.Links, p).Up, 0);
    s.line(p).Dia = t.DiaTab[3].Dia;
    s.line(p).Status = "D      ";
    s.edits->Command25_Click();
    EXPECT_EQ(s.line(p).Dia, t.DiaTab[2].Dia);
    // The smallest table diameter: no change, no message.
    s.line(p).Dia = t.DiaTab[1].Dia;
    const std::size_t boxes = s.dialogs.messages.size();
    s.edits->Command25_Click();
    EXPECT_EQ(s.line(p).Dia, t.DiaTab[1].Dia);
    EXPECT_EQ(s.dialogs.messages.size(), boxes);
}

TEST(PipeEditsDesigned, theSliderStrategyReachesThePipesDownstream)
{
    EditSample s(true);
    model::Tables& t = s.st.tables;
    const std::int32_t p = s.lineAt(s.ed->ps.End1);
    s.select(s.ed->ps.End1, s.ed->ps.End1);
    s.edits->Slider1_MouseUp(5);
    std::int32_t walked = 0;
    for (std::int32_t i = p; i > 0 && walked <= t.nL; i = model::row(t.Links, i).Down, ++walked)
        EXPECT_EQ(s.line(i).DiaSel, 5) << i;
    EXPECT_GT(walked, 1);
    EXPECT_EQ(s.ed->draw.slider1, 5);
}

} // namespace
