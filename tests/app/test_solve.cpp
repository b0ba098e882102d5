// "Solve", "Qsolve" and "Latral" clicked through the command dispatch: the
// quick pass's invert and calculation checks on a small network entered by
// hand (it reads nothing from the drawing), the calculation mode, a failed
// check, and the lateral table of the sample drawing.
#include "design/criteria_check.h"
#include "design/inverts.h"
#include "design/min_slope.h"
#include "model/fixed_text.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "profile/editor/edit_panel.h"
#include "profile/editor/editor.h"
#include "profile/editor/redesign.h"
#include "program_fixture.h"
#include "support/canvas_recorder.h"
#include "tables/grid_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

namespace {

using testsupport::Program;

const std::string kTolerances = " (levels within 5 mm, h/D, velocities and flows within 0.01 %)";
const std::string kMarked = ": error markers on layer ERROR show them";
const std::string kNoneOutside = "0 lines outside the criteria" + kTolerances;

// Two lines of 64 m, 1 falling into 2, 300 mm at 1/128, with valid criteria
// and a diameter table; line 2 starts at 100.25.
struct TwoLines : Program {
    TwoLines()
    {
        model::Tables& t = st.tables;
        model::sizeForCapture(t, 2, 2);
        t.nL = 2;
        for (std::int32_t i = 1; i <= 2; ++i) {
            model::SewerLine& l = model::row(t.Lines, i);
            l.X1 = 1000 + 64 * (i - 1);
            l.X2 = l.X1 + 64;
            l.Y1 = l.Y2 = 500;
            l.Length = 64;
            l.Dia = 300;
            l.Slope = 0.0078125F;
            l.GrUp = l.GrDown = 103;
            l.Qadd = 5;
            l.Latral = "Main";
        }
        model::row(t.Lines, 2).InvUp = 100.25F;
        for (std::int32_t k = 1; k <= 3; ++k) {
            model::DiaRow& r = model::row(t.DiaTab, k);
            r.Dia = 100.0F + 100.0F * k;
            r.Mins = 0.003F;
            r.n = 0.013F;
            r.HdMax = 0.8F;
            r.Maxvel = 3;
        }
        t.nDia = 3;
        model::Settings& s = st.settings;
        s.CostK1 = s.CostK2 = s.CostK3 = 1;
        s.Connect2 = 100;
        s.MinCover = 1;
        s.LoadFactor = 1;
    }
};

// Line 2 may start 0.03 m above the end of line 1, not 0.031 (compared in
// single precision); line 1's end follows from its start and slope.
TEST(Qsolve, startsOnlyLinesAtMostThreeCentimetresAboveTheLineUpstream)
{
    for (const float rise : {0.03F, 0.031F}) {
        TwoLines p;
        // InvDown of line 1 = InvUp - 0.5 exactly
        model::row(p.st.tables.Lines, 1).InvUp = 100.25F - rise + 0.5F;
        p.click("Command22");
        const bool passes = rise < 0.031F;
        EXPECT_EQ(p.dialogs.messages,
                  passes ? std::vector<std::string>{} : std::vector<std::string>{"Invert Error"})
            << rise;
        EXPECT_EQ(p.logged("Qsolve..."), passes) << rise;
        EXPECT_EQ(p.panel.enabled("Command13"), passes) << rise; // View
        EXPECT_EQ(p.st.run.CalcMode, "D");
        EXPECT_TRUE(p.logged("Qsolve"));
        EXPECT_FLOAT_EQ(model::row(p.st.tables.Lines, 2).InvDown, 99.75F);
        EXPECT_GT(model::row(p.st.tables.Calc, 1).Vd, 0) << "velocities of the flow pass";
    }
}

TEST(Qsolve, aLineWithoutDiameterOrSlopeAsksForASolve)
{
    for (const bool slope : {true, false}) {
        TwoLines p;
        model::row(p.st.tables.Lines, 1).InvUp = 100.75F;
        model::SewerLine& l = model::row(p.st.tables.Lines, 2);
        (slope ? l.Slope : l.Dia) = 0;
        p.click("Command22");
        EXPECT_EQ(p.dialogs.messages,
                  std::vector<std::string>{"Calculation Error , Please Solve "});
        EXPECT_FALSE(p.logged("Qsolve..."));
        EXPECT_EQ(p.st.run.CalcMode, "D");
    }
}

// The sample drawing read, with the panel after "Get Data".
struct Sample : Program {
    cad::Document& doc =
        host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
    Sample()
    {
        click("Command10");
        click("Command16");
    }
};

TEST(Solve, designsInTheModeOfSimulateAndKeepsIt)
{
    Sample p;
    p.panel.setChecked("Check3", true);
    p.click("Command12");
    EXPECT_EQ(p.st.run.CalcMode, "S");
    EXPECT_TRUE(p.logged("Solve..."));
}

// A check that fails ends each command before the design or the quick pass
// (which used to run on the unchecked network and report success): the
// buttons and the " C INV" box stay as they were.
TEST(Solve, aFailedCheckEndsItBeforeTheDesign)
{
    for (const char* command : {"Command12", "Command22", "Command24"}) {
        Sample p;
        p.panel.setText("Text3", "7");
        p.st.settings.MinCover = 0; // "Error in criteria"
        p.click(command);
        EXPECT_EQ(
            p.dialogs.messages,
            std::vector<std::string>{
                "Error in criteria\nminCover(m) = 0: must be above 0 (Project, Criteria tab)"})
            << command;
        EXPECT_FALSE(p.logged("Invert Calculation")) << command;
        EXPECT_FALSE(p.logged("Qsolve...")) << command;
        EXPECT_FALSE(p.logged("Lateral table")) << command;
        EXPECT_FALSE(p.panel.enabled("Command13")) << command;
        EXPECT_EQ(p.panel.text("Text3"), "7") << command;
        EXPECT_NE(p.st.run.Solved, 2) << command;
    }
}

// A network from a workbook is linked by manhole names; after its design its
// paths are rebuilt and renumbered: the line records follow the paths, from
// the last path up, and each line is coloured by its branching level.
TEST(Solve, aWorkbookNetworkHasItsPathsRenumberedAfterTheDesign)
{
    Sample p;
    p.st.run.ExcelNet = -1;
    p.click("Command12");
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    ASSERT_EQ(p.st.run.Solved, 2);
    const model::Tables& t = p.st.tables;
    ASSERT_EQ(t.nL, 64);
    EXPECT_NE(model::row(t.Lines, 1).From.trimmed(), "M1");
    for (std::int32_t i = 2; i <= t.nL; ++i)
        EXPECT_LE(model::row(t.Links, i).PathNo, model::row(t.Links, i - 1).PathNo) << i;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        if (model::row(t.Links, i).Down == 0) {
            EXPECT_EQ(model::row(t.Lines, i).Color, 1) << i;
        }
    }
}

// A run stopped by a line's flows left the log ending at "Invert Calculation"
// and the status at "Ready", as after a run that had finished: the log now
// says that it stopped, at which line and why, and where the line lies.
TEST(Solve, aStoppedRunSaysWhereAndWhyAndLeavesTheNetworkUnsolved)
{
    Sample p;
    model::Settings& s = p.st.settings;
    s.Pop1Option = 2; // a head line's peak flow of group 1 above its design flow
    s.LPCD1 = 2000;
    s.Connect1 = 100;
    model::row(p.st.tables.Lines, 1).Pop1 = 500;
    p.click("Command12");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"Qmax(end) < Qmax(beg)1"});
    const auto log = p.panel.logLines();
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[log.size() - 2],
              "Invert Calculation stopped at line 1: its design flow lies more than 1 l/s below "
              "its peak flow (Qmax(end) < Qmax(beg)); the network is not solved");
    EXPECT_EQ(log.back().rfind("sewer line 1 (M1 - M2) at ", 0), 0U) << log.back();
    EXPECT_EQ(p.panel.StatusPane(), "Not solved");
    EXPECT_NE(p.st.run.Solved, 2);
    EXPECT_FALSE(p.panel.enabled("Command13")) << "no results to view";
}

// A small network of tests/fixtures/make_design_dxf.py after "Start" and
// "Get Data".
struct SmallNetwork : Program {
    cad::Document& doc;
    explicit SmallNetwork(const std::string& name)
        : doc(host.Documents().Open(testsupport::fixture(name)))
    {
        click("Command10");
        click("Command16");
    }
    const model::SewerLine& line(std::int32_t i) const { return model::row(st.tables.Lines, i); }
    double coverUp(std::int32_t i) const
    {
        return line(i).GrUp - line(i).InvUp - line(i).Dia / 1000.0;
    }
};

// A lone pipe on flat ground carrying 30 l/s: the slope design tried 200 mm,
// set the start for it, and ended on 250 mm without setting the start again,
// its crown 5 cm too high (cover 1.15 m of 1.2 m). Below a 200 mm pipe a
// 250 mm pipe starts exactly 5 cm lower, crowns level: in single precision
// the drop read as 0.0499954, was closed as a drop under 5 cm, and left the
// crown 5 cm above the crown upstream. Both designs now meet the criteria.
TEST(Solve, anEnlargedPipeKeepsItsCoverAndAPipe50mmLargerItsCrownMatching)
{
    SmallNetwork p("design_levels.dxf");
    p.click("Command12");
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    ASSERT_EQ(p.st.run.Solved, 2);
    EXPECT_FLOAT_EQ(p.line(1).Dia, 250);
    EXPECT_FLOAT_EQ(p.line(1).InvUp, 98.55F);
    EXPECT_NEAR(p.coverUp(1), 1.2, 1e-4);
    EXPECT_FLOAT_EQ(p.line(2).Dia, 200);
    EXPECT_FLOAT_EQ(p.line(2).InvDown, 98.60F);
    EXPECT_FLOAT_EQ(p.line(3).Dia, 250);
    EXPECT_FLOAT_EQ(p.line(3).InvUp, 98.55F) << "crowns level at 98.80";
    EXPECT_EQ(p.panel.logLines().back(), kNoneOutside);
}

// An existing 300 mm pipe carrying 40 l/s, 1.3 times its capacity: with
// storm data it was reported, without it nothing was said. It is reported as
// a new pipe is (box and marker 49), and the check of the criteria names it.
// The ratio is written to two decimals (it once showed fifteen digits).
TEST(Solve, anExistingPipeOverItsCapacityIsNamed)
{
    SmallNetwork p("design_existing.dxf");
    p.click("Command12");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"Q/Qf = 1.31        Line#2"});
    const auto log = p.panel.logLines();
    const std::vector<std::string> end(log.end() - 2, log.end());
    EXPECT_EQ(end, (std::vector<std::string>{
                       "Line 2 (A, A2 - A3): design flow 40.00 l/s, above the full capacity "
                       "30.57 l/s",
                       "1 line outside the criteria" + kTolerances + kMarked}));
    EXPECT_EQ(p.st.run.Solved, 2) << "an existing pipe is as it is: the network is designed";

    const auto markers = testsupport::containing(p.savedDump(p.doc), R"("layer": "ERROR")");
    ASSERT_EQ(markers.size(), 2U) << "the line design's and the check's";
    EXPECT_NE(markers[0].find(R"("color": 49, "end": [40.0, 0.0, 100.1])"), std::string::npos)
        << markers[0];
    EXPECT_NE(markers[1].find(R"("color": 240, "end": [40.0, 0.0, 100.1])"), std::string::npos)
        << markers[1];
}

// Lines 2 and 3 start 0.07 m apart: both take line 1 as their upstream
// line, line 1's walk goes on into line 2, and lines 3 and 4 were left at
// diameter 0; line 6, flagged "F" without a diameter, could get none and its
// slope design failed. The run said "Solve..." and opened the results. Now they are named in the
// log and a box, the log ends with their number and the run is not solved.
TEST(Solve, linesLeftWithoutADesignAreNamedAndTheRunIsNotSolved)
{
    SmallNetwork p("design_unreached.dxf");
    p.panel.setText("Text3", "7");
    p.click("Command12");
    ASSERT_FALSE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.messages.back(), "3 lines not designed: 3, 4, 6");
    const auto log = p.panel.logLines();
    const std::vector<std::string> end(log.end() - 4, log.end());
    EXPECT_EQ(end,
              (std::vector<std::string>{
                  "Line 3 (A, A2 - A4): not designed, the design did not reach it",
                  "Line 4 (A, A4 - A5): not designed, the design did not reach it",
                  "Line 6 (B, B2 - B3): not designed, its design failed", "3 lines not designed"}));
    EXPECT_TRUE(p.logged("Line 3 (A, A2 - A4): diameter 0")) << "outside the criteria as well";
    EXPECT_NE(p.st.run.Solved, 2);
    EXPECT_FALSE(p.panel.enabled("Command13")) << "View";
    EXPECT_FALSE(p.panel.enabled("Command17")) << "Output";
    EXPECT_EQ(p.panel.text("Text3"), "7");
    EXPECT_FLOAT_EQ(p.line(2).Dia, 200) << "the lines the design reached keep their design";
}

// Lines 2 and 3 start 0.07 m apart below line 1: "Sewer in Loop  (Error
// #42)" was logged naming no place, and in a drawing of 10,000 lines the
// user could not find the point. Each such line is now followed by the lines
// by number and manhole names and the point, where the markers stand.
TEST(Solve, theLinkingNamesTheLinesAndThePointOfEachFault)
{
    SmallNetwork p("design_unreached.dxf");
    p.click("Command12");
    std::vector<std::string> named;
    const auto log = p.panel.logLines();
    for (auto it = log.begin(); it + 1 < log.end(); ++it)
        if (*it == "Sewer in Loop  (Error #42)")
            named.push_back(*(it + 1));
    // One for the marker at each line's start.
    EXPECT_EQ(named, (std::vector<std::string>{
                         "sewer line 2 (A2 - A3) and sewer line 3 (A2 - A4) start at 40.05,0.05: "
                         "two lines leave one manhole",
                         "sewer line 2 (A2 - A3) and sewer line 3 (A2 - A4) start at 40.00,0.00: "
                         "two lines leave one manhole"}));
    const auto markers = testsupport::containing(p.savedDump(p.doc), R"("color": 42)");
    ASSERT_EQ(markers.size(), 2U);
    EXPECT_NE(markers[0].find(R"("end": [40.05, 0.05, 100.3], "layer": "ERROR")"),
              std::string::npos)
        << markers[0];
    EXPECT_NE(markers[1].find(R"("end": [40.0, 0.0, 100.3], "layer": "ERROR")"), std::string::npos)
        << markers[1];
}

// "Qsolve" judges the lines as they stand, after their flows, velocities and
// levels are computed, and ends its log with the number outside the criteria.
TEST(Qsolve, endsWithTheCheckOfTheCriteria)
{
    SmallNetwork p("design_existing.dxf");
    p.click("Command12");
    const auto solved = static_cast<std::ptrdiff_t>(p.panel.logLines().size());
    p.click("Command22");
    const auto log = p.panel.logLines();
    const auto done = std::find(log.begin() + solved, log.end(), "Qsolve...");
    ASSERT_NE(done, log.end());
    EXPECT_EQ(std::vector<std::string>(done + 1, log.end()),
              (std::vector<std::string>{
                  "Line 2 (A, A2 - A3): design flow 40.00 l/s, above the full capacity 30.57 l/s",
                  "1 line outside the criteria" + kTolerances + kMarked}));
}

// The colours of the error markers of the drawing saved as it stands, in
// drawing order, as the independent reader finds them.
std::vector<int> markerColours(SmallNetwork& p)
{
    std::vector<int> colours;
    for (const std::string& m : testsupport::containing(p.savedDump(p.doc), R"("layer": "ERROR")"))
        if (const auto at = m.find(R"("color": )"); at != std::string::npos)
            colours.push_back(std::stoi(m.substr(at + 9)));
    return colours;
}

// A head line starts with its crown at the minimum cover: 98.875 m here,
// which the rounding to centimetres (half to even) lifted to 98.88 m, 5 mm
// into the cover, and the check let it pass (it allowed 6 mm without a
// word). The rounding now takes no cover away.
TEST(Solve, roundsNoInvertIntoTheMinimumCover)
{
    SmallNetwork p("design_cover.dxf");
    p.click("Command12");
    ASSERT_EQ(p.st.run.Solved, 2);
    EXPECT_FLOAT_EQ(p.line(1).InvUp, 98.87F);
    EXPECT_GE(p.coverUp(1), 1.2 - 1e-5);
    EXPECT_GE(p.line(1).GrDown - p.line(1).InvDown - p.line(1).Dia / 1000.0, 1.2 - 1e-5);
    EXPECT_EQ(p.panel.logLines().back(), kNoneOutside);
}

// Line 2 (lateral S) ends at its minimum cover of 1.234 m, at 98.566 m,
// which rounds to 98.57 m, 4 mm into the cover; line 1 ends at 98.60 m, and
// line 3 starts below it at 98.57 m, the manhole head loss lower, its crown
// level with the crown of line 2. The centimetre below that line 2 took for
// its cover left line 3 starting above it, and the junction rule put line 3
// a head loss and 5 cm below it: 9 cm deeper than the rounding needed, and
// the line's slope steps laid it on from there. Line 2 now keeps its
// centimetre to itself: line 3 starts level with its crown, designed as
// from 98.57 m.
TEST(Solve, theCentimetreBelowForCoverStaysAtItsLine)
{
    SmallNetwork p("design_cover_steps.dxf");
    p.click("Command12");
    ASSERT_EQ(p.st.run.Solved, 2);
    struct Levels {
        float up;
        float down;
    };
    // As the rounding to the nearest centimetre lays them, and as laid.
    const Levels rounded[] = {{98.80F, 98.60F}, {98.77F, 98.57F}, {98.57F, 98.37F}};
    const Levels laid[] = {{98.80F, 98.60F}, {98.77F, 98.56F}, {98.56F, 98.37F}};
    for (std::int32_t i = 1; i <= 3; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const model::SewerLine& l = p.line(i);
        EXPECT_FLOAT_EQ(l.InvUp, laid[k].up) << i;
        EXPECT_FLOAT_EQ(l.InvDown, laid[k].down) << i;
        EXPECT_LE(rounded[k].up - l.InvUp, 0.01 + 1e-5) << i;
        EXPECT_LE(rounded[k].down - l.InvDown, 0.01 + 1e-5) << i;
        EXPECT_GE(p.coverUp(i), l.CoverMin - 1e-5) << i;
        EXPECT_GE(l.GrDown - l.InvDown - l.Dia / 1000.0, l.CoverMin - 1e-5) << i;
    }
    EXPECT_FLOAT_EQ(p.line(2).CoverMin, 1.234F);
    EXPECT_EQ(p.panel.logLines().back(), kNoneOutside);
}

// A drawing whose existing pipes break three criteria: one runs faster than
// its row allows, one cannot carry its flow, one lies too shallow at its end.
// The log keeps about 1,500 characters, so that of a long list the user saw
// the last lines only: each line outside the criteria now has an error
// marker in the colour of its criterion, and a new check erases the markers
// of the last one.
TEST(Solve, marksEachLineOutsideTheCriteriaAndANewCheckErasesTheOldMarks)
{
    SmallNetwork p("design_faults.dxf");
    p.click("Command12");
    ASSERT_EQ(p.st.run.Solved, 2);
    const auto log = p.panel.logLines();
    EXPECT_EQ(log.back(), "3 lines outside the criteria" + kTolerances + kMarked);
    const std::vector<int> marks{49, 200, 240, 32}; // the line design's 49, then one per line
    EXPECT_EQ(markerColours(p), marks);

    p.click("Command22"); // Qsolve: the same findings, the same marks
    EXPECT_EQ(p.panel.logLines().back(), "3 lines outside the criteria" + kTolerances + kMarked);
    EXPECT_EQ(markerColours(p), marks);
}

// A lateral carrying 2,000 l/s, more than the largest pipe of the table
// carries: the run showed "Q/Qf = ..." for every line design of every line,
// in each slope step and in both passes, and the user clicked OK again and
// again before the run could end. One box now names the three lines with
// their Q/Qf; the log and the markers keep each line.
TEST(Solve, showsOneBoxForTheLinesTheDiameterTableCannotCarry)
{
    SmallNetwork p("design_overload.dxf");
    p.click("Command12");
    ASSERT_EQ(p.dialogs.messages.size(), 1U);
    const std::string& box = p.dialogs.messages.front();
    EXPECT_EQ(box.rfind("3 lines cannot carry their design flow:\nQ/Qf = ", 0), 0U) << box;
    for (const char* line : {"        Line#1\n", "        Line#2\n", "        Line#3"})
        EXPECT_NE(box.find(line), std::string::npos) << line;
    for (const char* line :
         {"sewer line 1 (A1 - A2)", "sewer line 2 (A2 - A3)", "sewer line 3 (A3 - A4)"})
        EXPECT_TRUE(p.logged(line)) << line;
    const std::vector<int> colours = markerColours(p);
    EXPECT_EQ(std::count(colours.begin(), colours.end(), 49), 3);
}

// A storm design whose second line, designed at the slope of the first
// while the storm flow settled, could not carry it in the largest pipe, and
// carries it at its final slope (Q/Qf 0.89): the box named both lines as
// unable to carry their flow and both kept marker 49. The run now reports
// the lines as it leaves them: line 1, which cannot carry its flow, alone.
TEST(Solve, aLineThatEndsTheStormDesignWithinItsCapacityIsNeitherBoxedNorMarked)
{
    SmallNetwork p("design_storm_overload.dxf");
    p.click("Command12");
    ASSERT_EQ(p.st.run.Solved, 2);
    EXPECT_GT(model::row(p.st.tables.Calc, 2).Qsw, 250) << "a storm design";
    ASSERT_EQ(p.dialogs.messages.size(), 1U);
    const std::string& box = p.dialogs.messages.front();
    EXPECT_EQ(box.rfind("Q/Qf = 1.08", 0), 0U) << box;
    EXPECT_EQ(box.substr(box.size() - 14), "        Line#1") << box;
    EXPECT_FALSE(p.logged("Q/Qf = 0")) << "nothing said of line 2";
    EXPECT_EQ(markerColours(p), (std::vector<int>{49, 240})) << "line 1's, then its criterion";
    EXPECT_EQ(p.panel.logLines().back(), "1 line outside the criteria" + kTolerances + kMarked);
}

// "Qsolve" after "Solve" drew line 1's overload marker 49 a second time, a
// third after another "Qsolve": the drawing showed the fault as many times.
// A marker stands once however often the two run; the log names the line
// each time.
TEST(Qsolve, drawsNoSecondMarkerWhereTheDesignMarkedTheLineAlready)
{
    SmallNetwork p("design_storm_overload.dxf");
    p.click("Command12");
    const std::vector<int> marks = markerColours(p);
    ASSERT_EQ(marks, (std::vector<int>{49, 240}));
    for (int run = 1; run <= 2; ++run) {
        p.panel.setLogBox("");
        p.click("Command22");
        EXPECT_EQ(markerColours(p), marks) << "Qsolve " << run;
        EXPECT_TRUE(p.logged("sewer line 1 (A1 - A2)")) << "Qsolve " << run;
    }
    p.click("Command12");
    EXPECT_EQ(markerColours(p), marks) << "Solve erases the markers before its own";
}

// Line 1 of that drawing cannot carry its storm flow in the largest pipe
// (Q/Qf 1.08): it got the velocities 0, the tables showed 0 m/s, and the
// storm pass took its travel time at the 0.5 m/s of a line without
// velocity, so that the storm reached the lines below it late, at a lower
// intensity. A pipe running full runs at its flow over its section, Qd / A:
// its velocity in the tables, the grid and its export, the profile window,
// and the travel time the line below adds to its concentration time.
TEST(Solve, aLineThatCannotCarryItsStormFlowRunsFullAtItsFlowOverItsSection)
{
    testsupport::GridDrawing p("net1.dxf", "design_storm_overload.dxf");
    p.startAndGetData();
    p.click("Command12");
    ASSERT_EQ(p.st.run.Solved, 2);
    const model::Tables& t = p.st.tables;
    ASSERT_EQ(design::carriesDesignFlow(t, 1), std::optional<bool>(false));
    // The velocity of a pipe running full and the minutes it takes to pass a
    // line; the travel time of a pass is taken at the velocity of the pass
    // before, which the storm pass lets differ by 0.05 m/s.
    auto full = [&t](std::int32_t i) {
        const model::LineCalc& c = model::row(t.Calc, i);
        return c.Qd / 1000.0 / (3.14159 * std::pow(model::row(t.Lines, i).Dia / 2000.0, 2));
    };
    auto minutes = [&t](std::int32_t i, double v) {
        return model::row(t.Lines, i).Length / v / 60.0;
    };
    auto settled = [&](std::int32_t i, double v) { return minutes(i, v - 0.05) - minutes(i, v); };
    const double v1 = full(1);
    EXPECT_FLOAT_EQ(model::row(t.Calc, 1).Vd, static_cast<float>(v1));
    const double v2 = model::row(t.Calc, 2).Vd;
    const double inlet = p.st.settings.InletTime;
    const float ct1 = model::row(t.Lines, 1).CT;
    const float ct2 = model::row(t.Lines, 2).CT;
    EXPECT_NEAR(ct1, inlet + minutes(1, v1), settled(1, v1));
    EXPECT_NEAR(ct2, ct1 + minutes(2, v2), settled(2, v2));
    EXPECT_NEAR(ct2, inlet + minutes(1, v1) + minutes(2, v2), settled(1, v1) + settled(2, v2))
        << "line 2 adds line 1's travel time at Qd / A";

    // Output: the grid's design velocity, and the velocity at the storm flow
    // its cells work out afresh, in the window and in the export file.
    p.click("Command17");
    const tables::FLEX1& c = p.form().FLEX11;
    const std::string shown = model::FormatNum(v1, 2);
    for (const std::int32_t code : {28, 12})
        EXPECT_EQ(model::trimBlanks(c.MSFlexGrid1.text(2, testsupport::columnOf(c, code))), shown)
            << code;
    const std::vector<std::string> csv = testsupport::gridView("csv", p.dir / "net1.csv");
    ASSERT_GE(csv.size(), 4U);
    std::istringstream row(csv[3]);
    std::vector<std::string> fields;
    for (std::string f; std::getline(row, f, '\t');)
        fields.push_back(f);
    ASSERT_GT(fields.size(), static_cast<std::size_t>(testsupport::columnOf(c, 28)));
    EXPECT_EQ(model::trimBlanks(fields[static_cast<std::size_t>(testsupport::columnOf(c, 28) - 1)]),
              shown);

    // The profile window's hydraulic notes (Alt+I) of both pipes; the window
    // keeps its records in a settings file of its own.
    const auto cfg = p.dir / "kuldo.cfg";
    std::filesystem::copy_file(testsupport::fixture("kuldo_default.cfg"), cfg);
    p.st.run.CfgFile = cfg.string();
    testsupport::CanvasRecorder canvas;
    profile::editor::ProfileEditor ed(p.st, canvas);
    profile::editor::EditPanel edits(ed, profile::editor::engineRedesign(p.st));
    ASSERT_TRUE(ed.UserControl_Initialize());
    ed.Resize1();
    ed.ff();
    (void)edits.prof1_KeyDown(73, profile::editor::kAlt);
    ASSERT_EQ(ed.ps.HydInfo, 1);
    std::vector<std::string> notes;
    for (const auto& text : canvas.of(testsupport::CanvasRecorder::Item::Kind::Text))
        if (text.text.rfind("Vd=", 0) == 0)
            notes.push_back(text.text);
    EXPECT_EQ(notes, (std::vector<std::string>{"Vd=" + shown, "Vd=" + model::FormatNum(v2, 2)}));
}

// A new drawing: "Start" makes the settings of a new project, whose minimum
// cover is 0, and "Solve" stopped with "Error in criteria" naming no
// setting. The box and the log name it, its value and where it is set.
TEST(Solve, theCriteriaErrorOfANewDrawingNamesTheMinimumCover)
{
    SmallNetwork p("design_new.dxf");
    p.click("Command12");
    ASSERT_FALSE(p.dialogs.messages.empty());
    const std::string& box = p.dialogs.messages.back();
    EXPECT_EQ(box.rfind("Error in criteria\n", 0), 0U) << box;
    const std::string cover = "minCover(m) = 0: must be above 0 (Project, Criteria tab)";
    EXPECT_NE(box.find(cover), std::string::npos) << box;
    EXPECT_TRUE(p.logged(cover));
    EXPECT_NE(p.st.run.Solved, 2);
}

// Line 2 starts 0.031 m above the end of line 1: "Qsolve" stopped with
// "Invert Error" and the log said only "sewer line 2". It now says at which
// line and why it stopped, and that the network is not solved.
TEST(Qsolve, aStopLogsTheLineWhyAndThatTheNetworkIsNotSolved)
{
    TwoLines p;
    model::row(p.st.tables.Lines, 1).InvUp = 100.25F - 0.031F + 0.5F;
    p.click("Command22");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"Invert Error"});
    const double rise = 100.25 - model::row(p.st.tables.Lines, 1).InvDown;
    const auto log = p.panel.logLines();
    EXPECT_EQ(log.back(), "Qsolve stopped at Line 2 (Main): it starts " + model::FormatNum(rise, 3)
                              + " m above the end of line 1, its main upstream line (more than "
                                "0.03 m: Invert Error); the network is not solved");
    EXPECT_EQ(p.panel.StatusPane(), "Not solved");
    EXPECT_NE(p.st.run.Solved, 2);
    EXPECT_EQ(p.st.run.CalcMode, "D");
}

// The log from `entry` on, without it; empty when it is not there.
std::vector<std::string> logAfter(const Program& p, const std::string& entry)
{
    const auto log = p.panel.logLines();
    const auto at = std::find(log.rbegin(), log.rend(), entry);
    return at == log.rend() ? std::vector<std::string>{}
                            : std::vector<std::string>(at.base(), log.end());
}

// What "Qsolve" must give back of a design it keeps: each line's pipe, its
// levels, its storm part, its flows and its velocities.
struct LineValues {
    model::SewerLine line;
    model::LineCalc calc;
};

std::vector<LineValues> lineValues(const model::Tables& t)
{
    std::vector<LineValues> values;
    for (std::int32_t i = 1; i <= t.nL; ++i)
        values.push_back({model::row(t.Lines, i), model::row(t.Calc, i)});
    return values;
}

// The values of each line that differ from `was`, named by line and value.
std::vector<std::string> changedValues(const std::vector<LineValues>& was,
                                       const std::vector<LineValues>& now)
{
    std::vector<std::string> changed;
    for (std::size_t k = 0; k < was.size() && k < now.size(); ++k) {
        const LineValues& a = was[k];
        const LineValues& b = now[k];
        const std::pair<const char*, std::pair<float, float>> values[] = {
            {"Dia", {a.line.Dia, b.line.Dia}},       {"Slope", {a.line.Slope, b.line.Slope}},
            {"InvUp", {a.line.InvUp, b.line.InvUp}}, {"InvDown", {a.line.InvDown, b.line.InvDown}},
            {"CT", {a.line.CT, b.line.CT}},          {"Qsw", {a.calc.Qsw, b.calc.Qsw}},
            {"Qd", {a.calc.Qd, b.calc.Qd}},          {"Qavg2", {a.calc.Qavg2, b.calc.Qavg2}},
            {"Qmax1", {a.calc.Qmax1, b.calc.Qmax1}}, {"Vd", {a.calc.Vd, b.calc.Vd}},
            {"Vavg2", {a.calc.Vavg2, b.calc.Vavg2}}, {"Vmax1", {a.calc.Vmax1, b.calc.Vmax1}},
        };
        for (const auto& [name, v] : values)
            if (v.first != v.second)
                changed.push_back("line " + std::to_string(k + 1) + " " + name + " "
                                  + std::to_string(v.first) + " -> " + std::to_string(v.second));
    }
    return changed;
}

// "Qsolve" straight after "Solve", nothing edited, laid every line again
// from its upstream invert and its slope; but the design keeps a slope as
// computed and rounds the inverts to centimetres, so that lines moved by
// millimetres: on the sample lines 62 and 64 then started 5 mm above the
// crown of the line entering their manhole, which "Solve" had not reported.
// Its flows also lacked the infiltration by length that the line design
// adds (the network check clears it), and on a town of 10,000 lines 54
// lines ran below the minimum velocity. The levels a design laid now stay,
// and the flows take the infiltration in; a line whose levels are not the
// design's (read again by "Get Data", or edited) is laid from its slope.
TEST(Qsolve, afterSolveKeepsTheLevelsAndFlowsAndReportsWhatSolveReported)
{
    Sample p;
    p.click("Command12");
    ASSERT_EQ(p.st.run.Solved, 2);
    const std::vector<std::string> solved = logAfter(p, "Solve...");
    ASSERT_EQ(solved, std::vector<std::string>{kNoneOutside});
    const std::vector<model::SewerLine> lines = p.st.tables.Lines;
    const std::vector<model::LineCalc> flows = p.st.tables.Calc;

    p.click("Command22");
    EXPECT_EQ(logAfter(p, "Qsolve..."), solved);
    const model::Tables& t = p.st.tables;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(model::row(t.Lines, i).InvUp, lines[k].InvUp) << i;
        EXPECT_EQ(model::row(t.Lines, i).InvDown, lines[k].InvDown) << i;
        EXPECT_GT(flows[k].Qinf2, 0) << i;
        EXPECT_EQ(model::row(t.Calc, i).Qinf2, flows[k].Qinf2) << i;
        EXPECT_EQ(model::row(t.Calc, i).Qd, flows[k].Qd) << i;
    }

    model::SewerLine& l = model::row(p.st.tables.Lines, 61);
    l.Laid = {};
    p.click("Command22");
    EXPECT_EQ(l.InvDown, static_cast<float>(static_cast<double>(l.InvUp) - l.Slope * l.Length));
    EXPECT_NE(l.InvDown, lines[61].InvDown);
}

// The same drawing's lines 5 and 6 (laterals D and E, minimum cover 1.234
// m) start a centimetre below where their design put them: line 5 below
// line 4, whose end took the centimetre below for its cover, line 6 because
// its start at the cover rounds up into it. Both kept the minimum slope of
// 0.005 as their slope, while their levels fell 1.45 and 1.09 cm less than
// it over the line: the tables and the hydraulics told of a steeper pipe
// than the levels lay, below its minimum slope, and a slope edit of a
// millionth then moved an invert by a centimetre. Each end now goes the
// centimetre lower too, and a slope the design chose is the slope of the
// levels (line 3's start also went a centimetre lower: 0.00475).
TEST(Solve, theLevelsOfEachNewLineFallAsItsSlopeAndNotBelowItsMinimumSlopeBeyondACentimetre)
{
    SmallNetwork p("design_cover_steps.dxf");
    p.click("Command12");
    ASSERT_EQ(p.st.run.Solved, 2);
    const model::Tables& t = p.st.tables;
    ASSERT_EQ(t.nL, 6);
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = p.line(i);
        const double fall = static_cast<double>(l.InvUp) - l.InvDown;
        // The levels are single-precision numbers near 100 m.
        const double within = 0.01 + 2 * design::levelNoise(l.InvUp);
        EXPECT_NEAR(fall, l.Slope * l.Length, within) << i;
        EXPECT_GE(fall, design::minslope(t, p.st.settings, i) * l.Length - within) << i;
        EXPECT_GE(p.coverUp(i), l.CoverMin - 1e-5) << i;
        EXPECT_GE(l.GrDown - l.InvDown - l.Dia / 1000.0, l.CoverMin - 1e-5) << i;
    }
    struct Levels {
        std::int32_t line;
        float up;
        float down;
    };
    for (const Levels& v : {Levels{5, 98.86F, 98.66F}, Levels{6, 98.86F, 98.62F}}) {
        EXPECT_FLOAT_EQ(p.line(v.line).InvUp, v.up) << v.line;
        EXPECT_FLOAT_EQ(p.line(v.line).InvDown, v.down) << v.line;
    }
    for (const std::int32_t i : {3, 5, 6})
        EXPECT_FLOAT_EQ(p.line(i).Slope, (p.line(i).InvUp - p.line(i).InvDown) / p.line(i).Length)
            << i;
    EXPECT_EQ(p.panel.logLines().back(), kNoneOutside);

    const std::vector<LineValues> design = lineValues(t);
    p.click("Command22");
    EXPECT_EQ(changedValues(design, lineValues(t)), std::vector<std::string>{});
}

// A storm design, numbered from the outlet up: "Qsolve" ran its storm pass
// in line order, so that line 1 took its storm flow before line 2, which
// drains into it, had its own (the network check clears them): its storm
// flow fell from 70.34 to 64.68 l/s. It now takes the lines
// draining into a line first: it gives back the tables "Solve" left, and
// the same findings.
TEST(Qsolve, afterSolveOfAStormDesignGivesBackItsTables)
{
    SmallNetwork p("design_storm.dxf");
    p.click("Command12");
    ASSERT_EQ(p.st.run.Solved, 2);
    const std::vector<std::string> solved = logAfter(p, "Solve...");
    ASSERT_FALSE(solved.empty());
    const std::vector<LineValues> design = lineValues(p.st.tables);
    for (const LineValues& v : design)
        EXPECT_GT(v.line.CT, 10) << "the concentration time iterated from the inlet time";
    EXPECT_EQ(design[0].calc.Qsw, design[1].calc.Qsw) << "line 1 takes the storm flow of line 2";
    EXPECT_EQ(design[3].line.Dia, 300) << "the existing pipe";

    p.click("Command22");
    EXPECT_TRUE(p.logged("Qsolve..."));
    EXPECT_EQ(changedValues(design, lineValues(p.st.tables)), std::vector<std::string>{});
    EXPECT_EQ(logAfter(p, "Qsolve..."), solved);
}

// On a storm design "Qsolve" designed each line again in its storm pass: a
// pipe the user had made larger, or laid steeper, was sized down to what
// the flow needs and laid at that pipe's slope. Every pipe now stays as it
// stands; its flows and velocities are those of that pipe.
TEST(Qsolve, keepsEveryPipeAsItStandsOnAStormDesign)
{
    SmallNetwork p("design_storm.dxf");
    p.click("Command12");
    ASSERT_EQ(p.st.run.Solved, 2);
    model::SewerLine& head = model::row(p.st.tables.Lines, 3);
    ASSERT_LT(head.Dia, 600);
    head.Dia = 600;
    head.Slope = 0.0041F; // flatter: line 2 still starts below its end
    const float vd = model::row(p.st.tables.Calc, 3).Vd;

    p.click("Command22");
    EXPECT_TRUE(p.logged("Qsolve..."));
    EXPECT_FLOAT_EQ(head.Dia, 600);
    EXPECT_FLOAT_EQ(head.Slope, 0.0041F);
    EXPECT_FLOAT_EQ(head.InvDown, head.InvUp - 0.0041F * head.Length);
    EXPECT_NE(model::row(p.st.tables.Calc, 3).Vd, vd) << "the velocity of the pipe as it stands";
}

// An existing pipe starts at its minimum cover, 0.11 m above the end of the
// new pipe feeding it, which starts at its own minimum cover under flat
// ground and falls at its minimum slope: no design reaches it. "Solve" said
// nothing of it, and "Qsolve" on the unchanged design stopped there with
// "Invert Error". The check of the criteria now names the rise, with a
// marker of its own colour, and "Qsolve" gives back the design and names
// it in the same way.
TEST(Solve, namesAnExistingPipeAboveThePipeFeedingItAndQsolveKeepsTheDesign)
{
    SmallNetwork p("design_rise.dxf");
    p.click("Command12");
    ASSERT_EQ(p.st.run.Solved, 2);
    const std::string rise =
        "Line 2 (A, A2 - A3): invert rise at a junction, its invert 98.500 m "
        "lies 0.110 m above the invert 98.390 m of line 1 entering its manhole";
    const std::vector<std::string> solved = logAfter(p, "Solve...");
    EXPECT_NE(std::find(solved.begin(), solved.end(), rise), solved.end());
    EXPECT_EQ(solved.back(), "1 line outside the criteria" + kTolerances + kMarked);
    const auto marked = testsupport::containing(p.savedDump(p.doc), R"("color": 20)");
    ASSERT_EQ(marked.size(), 1U);
    EXPECT_NE(marked[0].find(R"("end": [40.0, 0.0, 100.0], "layer": "ERROR")"), std::string::npos)
        << marked[0];

    const std::vector<LineValues> design = lineValues(p.st.tables);
    p.click("Command22");
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    EXPECT_TRUE(p.logged("Qsolve..."));
    EXPECT_EQ(changedValues(design, lineValues(p.st.tables)), std::vector<std::string>{});
    EXPECT_EQ(logAfter(p, "Qsolve..."), solved);
    EXPECT_TRUE(p.panel.enabled("Command13")) << "View";
}

TEST(Latral, designsTheNetworkAndLogsTheLateralTable)
{
    Sample p;
    p.st.run.CalcMode = "D";
    p.click("Command24");
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_TRUE(p.logged("Lateral table"));
    const auto lines = p.panel.logLines();
    const auto main = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find(" Main M1-M13 L=840 ") != std::string::npos;
    });
    EXPECT_NE(main, lines.end());
    EXPECT_FALSE(p.panel.enabled("Command13")) << "the buttons stay as they were";
}

} // namespace
