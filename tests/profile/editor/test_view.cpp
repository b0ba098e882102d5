// Zoom presets, drawing direction, drag pan, the right-click pick and the
// next, previous, widen and narrow selection commands of the profile window.
#include "edit_fixture.h"
#include "editor_fixture.h"
#include "model/rows.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace {

using testsupport::EditorSample;

// Fields of record n as Python's struct module reads them.
std::map<std::string, std::string> pyRecord(const std::string& file, int n)
{
    std::istringstream in(testsupport::pythonScript("tests/profile/editor/read_record.py",
                                                    {file, std::to_string(n)}));
    std::map<std::string, std::string> fields;
    for (std::string line; std::getline(in, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            fields[line.substr(0, eq)] = line.substr(eq + 1);
    return fields;
}

// The first preset measures its vertical offset from the top of the
// selection's strip, the second from the top of the sheet, as drawn.
TEST(ProfileZoom, presetsAreStoredAndRecalledInEitherStrip)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    for (const std::int16_t strip : {1, 2}) {
        SCOPED_TRACE(strip);
        ed.ps.SelStrip = strip;
        ed.setHScroll1(12);
        ed.ps.PanY = 700;
        ed.Command8_Click();
        const double stripTop = ed.drawn().strip(strip - 1).y2 / 10;
        EXPECT_DOUBLE_EQ(ed.m.StripY, stripTop);
        ed.setHScroll1(44);
        ed.ps.PanY = 900;
        ed.Command9_Click();
        const double sheetTop = ed.drawn().sheet().y2 / 10;

        ed.setHScroll1(70);
        ed.ps.PanY = 0;
        ed.Command2_Click();
        EXPECT_EQ(ed.c.HScroll1, 12);
        EXPECT_NEAR(ed.ps.PanY, 700, 1e-3);
        ed.ps.PanX = 55;
        ed.Command1_Click();
        EXPECT_EQ(ed.c.HScroll1, 44);
        EXPECT_NEAR(ed.ps.PanY, 900, 1e-3);
        EXPECT_DOUBLE_EQ(ed.ps.PanX, ed.drawn().sheet().x1 - profile::editor::kViewMargin);
        EXPECT_DOUBLE_EQ(ed.c.scaleWidth, ed.levelWidth(44));

        auto r = pyRecord(s.st.run.CfgFile, 26);
        EXPECT_EQ(r["VSpace2"], "12");
        EXPECT_NEAR(std::stod(r["VSpace"]), 10 * stripTop - 700, 0.01);
        EXPECT_EQ(r["DivLen"], "44");
        EXPECT_NEAR(std::stod(r["RowY"]), 10 * sheetTop - 900, 0.01);
    }
    // A stored level outside the scroll bar's range is taken at its end.
    ed.m.Zoom1 = 150;
    ed.Command2_Click();
    EXPECT_EQ(ed.c.HScroll1, 100);
    ed.m.Zoom2 = -3;
    ed.Command1_Click();
    EXPECT_EQ(ed.c.HScroll1, 0);
}

// The zoom to the selection starts its pipe 9 units right of the canvas's
// left edge and brings its outline onto the canvas, panning down when the
// strip's top leaves too little room below it.
TEST(ProfileZoom, zoomToSelectionRedrawsAtTheSameZoomLevelWithThePipeOnTheCanvas)
{
    EditorSample s;
    s.canvas.pixels = 1200; // a canvas as wide as the window's on a screen of 1600
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    ed.setHScroll1(static_cast<int>(ed.m.Zoom1));
    const std::int32_t redraws = ed.redraws;
    ed.Command7_Click();
    EXPECT_GT(ed.redraws, redraws);
    EXPECT_EQ(ed.c.HScroll1, static_cast<int>(ed.m.Zoom1));
    const model::Tables& t = s.st.tables;
    EXPECT_NEAR(ed.ps.PanX,
                model::row(t.Calc, model::row(t.Links, ed.ps.SelHigh).Order).Station - 9, 1e-3);
    ASSERT_FALSE(ed.drawn().outlines.empty());
    EXPECT_TRUE(ed.viewBox().holds(ed.drawn().outlines.front()));
}

TEST(ProfileZoom, rightToLeftTwiceReturnsDirectionAndPan)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    ed.ps.PanX = 120;
    ed.Command46_Click();
    EXPECT_EQ(ed.ps.DrawDir, 2);
    EXPECT_DOUBLE_EQ(ed.ps.PanX, -680);
    ed.Command46_Click();
    EXPECT_EQ(ed.ps.DrawDir, 1);
    EXPECT_DOUBLE_EQ(ed.ps.PanX, 120);
}

TEST(ProfilePan, aDragMovesTheDrawingWithTheMouseAndAClickOnlyRedraws)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    const double panX = ed.ps.PanX, panY = ed.ps.PanY;
    std::int32_t redraws = ed.redraws;
    ed.prof1_MouseDown(false, 100, 100);
    ed.prof1_MouseUp(150, 130);
    EXPECT_DOUBLE_EQ(ed.ps.PanX, panX - 50);
    EXPECT_DOUBLE_EQ(ed.ps.PanY, panY + 30);
    EXPECT_EQ(ed.redraws, redraws + 1);
    redraws = ed.redraws;
    ed.prof1_MouseDown(false, 40, 40);
    ed.prof1_MouseUp(40, 40);
    EXPECT_DOUBLE_EQ(ed.ps.PanX, panX - 50);
    EXPECT_DOUBLE_EQ(ed.ps.PanY, panY + 30);
    EXPECT_EQ(ed.redraws, redraws + 1);
}

TEST(ProfilePick, aRightClickSelectsThePipeStrictlyInsideItsStation)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    const model::Tables& t = s.st.tables;
    ASSERT_GT(ed.ps.Start2, 0);
    struct Case {
        std::int32_t pos;
        double along; // fraction of the pipe's length from its station
        bool upper;
        bool hit;
    };
    const std::int32_t mid1 = (ed.ps.Start1 + ed.ps.End1) / 2;
    const std::int32_t mid2 = (ed.ps.Start2 + ed.ps.End2) / 2;
    for (const Case& k : {Case{mid1, 0.5, true, true}, Case{mid2, 0.5, false, true},
                          Case{mid1, 0.0, true, false}}) {
        SCOPED_TRACE(k.pos);
        ed.setCombo1(1);
        ed.setCombo1(0);
        const std::int32_t line = model::row(t.Links, k.pos).Order;
        const double x = model::row(t.Calc, line).Station
                         + k.along * model::row(t.Lines, line).Length / ed.ps.HScale - ed.ps.PanX;
        const double y = ed.ps.PanY - (k.upper ? 600 : 100);
        const std::int32_t before = ed.ps.SelHigh;
        ed.prof1_MouseDown(true, x, y);
        // Two pipes may share the x of another strip's pipe: only the chosen strip counts.
        if (k.hit) {
            EXPECT_EQ(ed.ps.SelHigh, k.pos);
            EXPECT_EQ(ed.ps.SelLow, k.pos);
            EXPECT_EQ(ed.ps.SelStrip, k.upper ? 1 : 2);
        } else {
            EXPECT_EQ(ed.ps.SelHigh, before);
        }
    }
}

TEST(ProfilePick, theSwatchPicksLeftToRightWithItsOwnStripThreshold)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    const model::Tables& t = s.st.tables;
    const std::int32_t pos = (ed.ps.Start1 + ed.ps.End1) / 2;
    const std::int32_t line = model::row(t.Links, pos).Order;
    const double x = model::row(t.Calc, line).Station
                     + 0.5 * model::row(t.Lines, line).Length / ed.ps.HScale - ed.ps.PanX;
    ed.ps.DrawDir = 2; // the swatch ignores the direction
    ed.Picture1_MouseDown(true, x, ed.ps.PanY - 31);
    EXPECT_EQ(ed.ps.SelHigh, pos);
    EXPECT_EQ(ed.m.DragX, x);
}

TEST(ProfileSelection, nextAndPreviousWalkBothStripsAndWrap)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    const std::int32_t s1 = ed.ps.Start1, e1 = ed.ps.End1, s2 = ed.ps.Start2, e2 = ed.ps.End2;
    ASSERT_GT(s2, 0);
    struct Case {
        const char* name;
        bool upperStrip, lowerStrip;
        std::int32_t from;
        std::int16_t strip;
        bool next;
        std::int32_t to;
        std::int16_t toStrip;
    };
    const Case cases[] = {
        {"down the upper strip", true, true, e1, 1, true, e1 - 1, 1},
        {"upper strip into the lower", true, true, s1, 1, true, e2, 2},
        {"lower strip back to the upper", true, true, s2, 2, true, e1, 1},
        {"upper strip only wraps", true, false, s1, 1, true, e1, 1},
        {"lower strip only wraps", false, true, s2, 2, true, e2, 2},
        {"previous up the lower strip", true, true, s2, 2, false, s2 + 1, 2},
        {"previous from the upper top into the lower", true, true, e1, 1, false, s2, 2},
        {"previous from the lower top into the upper", true, true, e2, 2, false, s1, 1},
        {"previous wraps an upper strip only", true, false, e1, 1, false, s1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ed.ps.Start1 = k.upperStrip ? s1 : 0;
        ed.ps.End1 = k.upperStrip ? e1 : 0;
        ed.ps.Start2 = k.lowerStrip ? s2 : 0;
        ed.ps.End2 = k.lowerStrip ? e2 : 0;
        ed.ps.SelHigh = k.from;
        ed.ps.SelLow = k.from;
        ed.ps.SelStrip = k.strip;
        if (k.next)
            ed.Command3_Click();
        else
            ed.Command4_Click();
        EXPECT_EQ(ed.ps.SelHigh, k.to);
        EXPECT_EQ(ed.ps.SelLow, k.to);
        EXPECT_EQ(ed.ps.SelStrip, k.toStrip);
    }
}

TEST(ProfileSelection, widenFollowsThePathAndNarrowStopsAtTheSelectedPipe)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    const model::Tables& t = s.st.tables;
    const auto continues = [&](std::int32_t pos) {
        const std::int32_t e = model::row(t.Links, pos).Order;
        const std::int32_t down = model::row(t.Links, e).Down;
        return down > 0 && model::row(t.Links, down).Up == e;
    };
    std::int32_t along = 0, stops = 0;
    for (std::int32_t k = ed.ps.Start1 + 1; k <= ed.ps.End1; ++k) {
        if (continues(k) && along == 0)
            along = k;
        if (!continues(k) && stops == 0)
            stops = k;
    }
    ASSERT_GT(along, 0);
    ASSERT_GT(stops, 0);

    ed.ps.SelHigh = along;
    ed.ps.SelLow = along;
    std::int32_t redraws = ed.redraws;
    ed.Command6_Click(); // nothing to narrow
    EXPECT_EQ(ed.ps.SelLow, along);
    EXPECT_EQ(ed.redraws, redraws);
    ed.Command5_Click();
    EXPECT_EQ(ed.ps.SelLow, along - 1);
    EXPECT_EQ(ed.ps.SelHigh, along);
    ed.Command6_Click();
    EXPECT_EQ(ed.ps.SelLow, along);

    ed.ps.SelHigh = stops;
    ed.ps.SelLow = stops;
    redraws = ed.redraws;
    ed.Command5_Click(); // the next pipe down belongs to another path, or there is none
    EXPECT_EQ(ed.ps.SelLow, stops);
    EXPECT_EQ(ed.redraws, redraws);
}

} // namespace

namespace {

// "->" on a network whose sheets reach past the canvas moved the selection
// to a pipe off it, and the slope box and "Dia+" went on editing a pipe the
// user could not see. Each command that moves the selection brings its
// outline onto the canvas, from a view far from it (from one half off the
// canvas for the right click).
TEST(ProfileSelection, everyCommandThatMovesTheSelectionBringsItOntoTheCanvas)
{
    testsupport::EditSample s;
    s.canvas.pixels = 1200; // a canvas as wide as the window's on a screen of 1600
    profile::editor::ProfileEditor& ed = *s.ed;
    const model::Tables& t = s.st.tables;
    const auto away = [&] {
        ed.ps.PanX += 3000;
        ed.ps.PanY -= 3000;
        ed.RedrawProfile();
    };
    // The pipe at position k with its far end past the canvas's right edge,
    // right-clicked near that edge.
    const auto halfOff = [&](std::int32_t k) {
        const std::int32_t line = model::row(t.Links, k).Order;
        const double end =
            model::row(t.Calc, line).Station + model::row(t.Lines, line).Length / ed.ps.HScale;
        ed.ps.PanX = end - ed.c.scaleWidth + 10;
        ed.ps.PanY = 10 * ed.drawn().strip(0).y2 / 10 + 4;
        ed.RedrawProfile();
        const double x = ed.c.scaleWidth - 15;
        ed.prof1_MouseDown(true, x, 100);
        ed.prof1_MouseUp(x, 100);
    };
    struct Case {
        const char* what;
        std::function<void()> run;
        bool low; // the end of the run to look at: SelLow, else SelHigh
    };
    const std::int32_t mid = (ed.ps.Start1 + ed.ps.End1) / 2;
    // A pipe of the upper strip whose path goes on downstream: the run can
    // be widened from it.
    std::int32_t along = 0;
    for (std::int32_t k = ed.ps.Start1 + 1; k <= ed.ps.End1 && along == 0; ++k) {
        const std::int32_t e = model::row(t.Links, k).Order;
        const std::int32_t down = model::row(t.Links, e).Down;
        if (down > 0 && model::row(t.Links, down).Up == e)
            along = k;
    }
    ASSERT_GT(along, 0);
    const Case cases[] = {
        {"->", [&] { ed.Command3_Click(); }, false},
        {"<-", [&] { ed.Command4_Click(); }, false},
        {"Tab", [&] { s.edits->prof1_KeyDown(9, 0); }, false},
        {"Shift+Tab", [&] { s.edits->prof1_KeyDown(9, profile::editor::kShift); }, false},
        {">>",
         [&] {
             s.select(along, along);
             away();
             ed.Command5_Click();
         },
         true},
        {"<<",
         [&] {
             s.select(along, along);
             ed.Command5_Click();
             away();
             ed.Command6_Click();
         },
         true},
        {"search", [&] { ed.findsheet(model::row(t.Links, t.nL).Order); }, false},
        {"right click", [&] { halfOff(mid); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        away();
        c.run();
        const std::vector<profile::editor::Box>& outlines = ed.drawn().outlines;
        ASSERT_FALSE(outlines.empty());
        EXPECT_TRUE(ed.viewBox().holds(c.low ? outlines.back() : outlines.front()));
    }
}

} // namespace
