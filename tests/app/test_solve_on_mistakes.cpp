// "Solve", "Qsolve" and "Latral" on a network drawn as the README tells a new
// user (tests/app/own_drawing.py: 29 lines, two zones, level texts at every
// manhole), taken through the README's road by the panel's handlers, with
// one typical mistake in it or in a new project whose LPCD2 is still 0.
// Each design ended "0 lines outside the criteria" with the result buttons
// enabled: every pipe 200 mm, lines 46 m deep, the outlet carrying a fifth
// of the town. The closing check now names each line standing on the
// mistake with a marker, counts them in the closing line and leaves the
// status "Not sound: see the log"; the result buttons stay enabled as
// before.
#include "cad/selection_sets.h"
#include "model/rows.h"
#include "own_drawing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using owndrawing::kX0;
using owndrawing::kY0;

using OwnDrawing = owndrawing::Prepared;

using Points = std::vector<std::pair<double, double>>;

// The start points of the lines whose middle lies east of x = 200, in the
// zone whose density text is missing.
Points eastStarts(const model::Tables& t)
{
    Points starts;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        if ((l.X1 + l.X2) / 2 - kX0 > 200)
            starts.emplace_back(l.X1 - kX0, l.Y1 - kY0);
    }
    return starts;
}

// Whether `at` lies within a centimetre of (x, y).
bool near(const std::pair<double, double>& at, double x, double y)
{
    return std::hypot(at.first - x, at.second - y) < 0.01;
}

using Where = std::function<bool(const OwnDrawing&, Points)>;

// The markers at the starts of the lines in the zone east of x = 200.
bool atEastStarts(const OwnDrawing& p, Points at)
{
    Points east = eastStarts(p.st.tables);
    std::sort(at.begin(), at.end());
    std::sort(east.begin(), east.end());
    return at == east;
}

// Every marker, and one at least, within a centimetre of (x, y).
Where allAt(double x, double y)
{
    return [x, y](const OwnDrawing&, const Points& at) {
        return !at.empty()
               && std::all_of(at.begin(), at.end(), [&](const auto& a) { return near(a, x, y); });
    };
}

struct Mistake {
    std::vector<std::string> mistake; // the option of own_drawing.py
    double lpcd;
    const char* counted; // in the closing line
    int colour;          // of the markers on the lines concerned
    std::size_t lines;
    // Whether the markers point where the lines concerned lie.
    Where where;
};

TEST(SolveOnAMistake, namesTheLinesConcernedWhereTheyAreAndCountsThemInTheClosingLine)
{
    const Mistake cases[] = {
        // The east zone without its "D2=220": its 17 lines, at their starts.
        {{"--no-density"}, 150, ", 17 of them in zones without population", 110, 17, atEastStarts},
        // No level text at T7 (360,0): the two lines ending there, the one
        // starting there, each at that end.
        {{"--no-level", "T7"}, 150, ", 3 of them on ground level 0", 2, 3, allAt(360, 0)},
        // Run D (x = 420) ending 0.30 m short of the trunk at T8 (420,0): its
        // three lines.
        {{"--gap"},
         150,
         ", 3 draining to no outlet",
         60,
         3,
         [](const OwnDrawing&, const Points& at) {
             return std::all_of(at.begin(), at.end(), [](const auto& a) {
                 return std::fabs(a.first - 420) < 0.01 && a.second < -0.29;
             });
         }},
        // The level text at T7 written "9O.68", or a second one there 3 m
        // higher: as if none stood there.
        {{"--letter-level", "T7"}, 150, ", 3 of them on ground level 0", 2, 3, allAt(360, 0)},
        {{"--two-levels", "T7"}, 150, ", 3 of them on ground level 0", 2, 3, allAt(360, 0)},
        // The east zone's density text written "D2=22O": as if it had none.
        {{"--density-letter"},
         150,
         ", 17 of them in zones without population",
         110,
         17,
         atEastStarts},
        // T3-T4 drawn a second time over its first 36 m: the copy joins at T3
        // and its loose end, on the middle of T3-T4, has no level.
        {{"--overlap"}, 150, ", 1 of them on ground level 0", 2, 1, allAt(156, 0)},
        // The Endblock at the head of the trunk, T1: the town drains uphill
        // to it; its line is named at the outlet.
        {{"--outlet-at-head"},
         150,
         ", 1 of them at an outlet above its network",
         230,
         1,
         allAt(0, 0)},
        // The level text at T7 100 m too high: the two lines ending there
        // and the one starting there, at the manhole standing 100 m above
        // every manhole beside it.
        {{"--steep-level", "T7"},
         150,
         ", 3 of them on a level standing out from the ground beside it (check their level "
         "texts against the survey)",
         34,
         3,
         [](const OwnDrawing&, const Points& at) {
             return std::any_of(at.begin(), at.end(),
                                [](const auto& a) { return near(a, 360, 0); });
         }},
        {{},
         0,
         ", 29 of them with population and no design flow (LPCD2 = 0, Project, Criteria tab)",
         180,
         29,
         [](const OwnDrawing&, const Points&) { return true; }},
    };
    for (const Mistake& c : cases) {
        OwnDrawing p(c.mistake, c.lpcd);
        p.click("Command12");
        const std::string closing = p.panel.logLines().back();
        EXPECT_EQ(closing.find("0 lines"), std::string::npos) << closing;
        EXPECT_NE(closing.find(" outside the criteria (levels within 5 mm, h/D, velocities "
                               "and flows within 0.01 %)"),
                  std::string::npos)
            << closing;
        const std::string what = c.mistake.empty() ? "LPCD2 0" : c.mistake.front();
        EXPECT_NE(closing.find(c.counted), std::string::npos) << what << ": " << closing;
        // Names a mistake leaves without a text ("Get  Mh") follow the markers.
        EXPECT_NE(closing.find(": error markers on layer ERROR show them"), std::string::npos)
            << what << ": " << closing;
        EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log") << what;
        EXPECT_EQ(p.st.run.Solved, 2) << what;
        EXPECT_TRUE(p.panel.enabled("Command13")) << "View, as after every design";
        const Points at = p.marked(c.colour);
        EXPECT_EQ(at.size(), c.lines) << what;
        EXPECT_TRUE(c.where(p, at)) << what;
    }
}

// A decimal comma in a level text, blanks round "=" in a density text and
// a zone polyline left open short of its first vertex are read as meant:
// the design is the design of the clean drawing. (The frame drawn open by
// 0.05 m along its first side was not joined, though 0.2 m along or 0.05 m
// across was.)
TEST(SolveOnAMistake, whatIsReadAsMeantGivesTheDesignOfTheCleanDrawing)
{
    OwnDrawing clean({}, 150);
    clean.click("Command12");
    for (const std::vector<std::string>& mistake : {std::vector<std::string>{"--comma-level", "T7"},
                                                    {"--density-blanks"},
                                                    {"--frame-open", "along", "0.05"},
                                                    {"--frame-open", "along", "0.2"},
                                                    {"--frame-open", "across", "0.05"}}) {
        OwnDrawing p(mistake, 150);
        p.click("Command12");
        EXPECT_EQ(p.panel.logLines().back(), clean.panel.logLines().back()) << mistake.front();
        const std::string what = mistake.front() + (mistake.size() > 1 ? " " + mistake[1] : "");
        EXPECT_EQ(p.panel.StatusPane(), "") << what;
        const model::Tables& a = p.st.tables;
        const model::Tables& b = clean.st.tables;
        ASSERT_EQ(a.nL, b.nL);
        for (std::int32_t i = 1; i <= a.nL; ++i) {
            const model::SewerLine& la = model::row(a.Lines, i);
            const model::SewerLine& lb = model::row(b.Lines, i);
            EXPECT_EQ(std::tuple(la.Dia, la.Slope, la.InvUp, la.Pop2),
                      std::tuple(lb.Dia, lb.Slope, lb.InvUp, lb.Pop2))
                << what << ", line " << i;
        }
    }
}

// The log kept about 1,500 characters: of 85 lines named only the last ten
// or so could be read, and the closing line had scrolled out once. Every
// finding of the last command now stays in the log.
TEST(SolveOnAMistake, everyFindingCanBeReadInTheLogAfterSolveEnds)
{
    OwnDrawing p({"--long"}, 0); // 87 lines, LPCD2 still 0
    p.click("Command12");
    const auto log = p.panel.logLines();
    ASSERT_EQ(p.st.tables.nL, 87);
    for (std::int32_t i = 1; i <= 87; ++i) {
        const std::string line = "Line " + std::to_string(i) + " (";
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& e) {
            return e.starts_with(line) && e.find("): population ") != std::string::npos;
        })) << line;
    }
    EXPECT_NE(log.back().find(", 87 of them with population and no design flow"), std::string::npos)
        << log.back();
    EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log");
}

// "Qsolve" and "Latral" end with the same check.
TEST(SolveOnAMistake, qsolveAndLatralCheckAsSolveDoes)
{
    OwnDrawing p({"--no-level", "T7"}, 150);
    p.click("Command12");
    const std::string solved = p.panel.logLines().back();
    p.click("Command22");
    EXPECT_EQ(p.panel.logLines().back(), solved);
    EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log");
    p.click("Command24");
    EXPECT_TRUE(p.logged(solved));
    EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log");
    EXPECT_EQ(p.marked(2).size(), 3U) << "the markers of the last check only";
}

// LPCD2 set after a design on 0: "Qsolve" gives the lines their flows, and
// its check takes the status "Not sound" back (a completed "Qsolve" set no
// status, and the word of the earlier check stayed) and leaves no marker of
// the mistake.
TEST(SolveOnAMistake, aCheckThatFindsNoMistakeTakesTheStatusBack)
{
    OwnDrawing p({}, 0);
    p.click("Command12");
    ASSERT_EQ(p.panel.StatusPane(), "Not sound: see the log");
    p.st.settings.LPCD2 = 150;
    p.click("Command22");
    const std::string closing = p.panel.logLines().back();
    EXPECT_EQ(closing.find("no design flow"), std::string::npos) << closing;
    EXPECT_EQ(p.panel.StatusPane(), "");
    EXPECT_TRUE(p.marked(180).empty());
}

} // namespace

namespace {

// Run E drawn as one polyline on the sewer layer: Get Data named it and read
// only the lines, the design lacked run E and ended "0 lines outside the
// criteria" with no word in the status; a line between the zones 0.60 m short
// of the frame merged them, their densities and areas into one, likewise.
// The mistakes the commands found in the drawing are now named again by the
// closing check, counted in its closing line, and the design is not sound
// until the drawing is mended.
TEST(SolveOnAMistake, theMistakesTheCommandsFoundInTheDrawingLeaveTheDesignNotSound)
{
    struct Case {
        const char* mistake;
        std::vector<std::string> named;
        const char* counted;
    };
    const Case cases[] = {
        {"--sewer-polyline",
         {"Get Data: 1 polyline on SEWER not read as sewer lines (at 512060.00,4306880.00)"},
         "; 1 mistake of the drawing, named above"},
        {"--zone-label",
         {"Region: 1 text on DENSITY not read as density texts (\"park\" at "
          "512020.00,4307300.00)"},
         "; 1 mistake of the drawing, named above"},
        {"--zone-gap",
         {"Region: 1 zone line with an open end (at 512200.00,4307359.40)",
          "Region: 1 zone whose density texts disagree (at 511961.69,4306755.03)"},
         "; 2 mistakes of the drawing, named above"},
        {"--short-line",
         {"Edit: 1 sewer line of 2 or less erased (at 512120.00,4307300.00)"},
         "; 1 mistake"},
        {"--divider-layer0", {"Region: 1 zone whose density texts disagree (at "}, "; 1 mistake"},
        // The divider's ends on the middles of the frame's top and bottom:
        // both lines meeting at each end named, and the zones merged. Each
        // end was counted again as a zone line with an open end: a place
        // is one mistake.
        {"--zone-t",
         {"Region: 2 places where zone lines cross or one ends on the middle of another (at ",
          "Region: 1 zone whose density texts disagree (at "},
         "; 3 mistakes"},
        {"--second-density", {"Region: 1 zone whose density texts disagree (at "}, "; 1 mistake"},
        {"--frame-layer0",
         {"Region: 2 zone lines with an open end (at 511940.00,4306700.00 and "
          "511940.00,4307360.00)",
          "Region: 1 density text in no density zone (at 512020.00,4307330.00)",
          "Region: 12 sewer lines in no area zone (the first at "},
         "; 15 mistakes"},
        {"--density-astride",
         {"Region: 1 density text in no density zone (at 512190.00,4307330.00)"},
         "; 1 mistake"},
        {"--density-outside",
         {"Region: 1 density text in no density zone (at 512600.00,4307000.00)"},
         "; 1 mistake"},
        {"--missing-group",
         {"Region: 1 density zone without a text of a group the other zones have (at "},
         "; 1 mistake"},
        // "D2=-5" gave populations of -411 in silence.
        {"--density-negative",
         {"Region: 1 density text with a negative value (at 512300.00,4307330.00)"},
         "; 1 mistake"},
    };
    for (const Case& c : cases) {
        OwnDrawing p({c.mistake}, 150);
        p.click("Command12");
        ASSERT_EQ(p.st.run.Solved, 2) << c.mistake;
        const auto log = p.panel.logLines();
        for (const std::string& named : c.named)
            EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                    [&](const std::string& e) { return e.starts_with(named); }))
                << c.mistake << ": " << named;
        const std::string closing = p.panel.logLines().back();
        EXPECT_TRUE(closing.find(c.counted) != std::string::npos) << c.mistake << ": " << closing;
        EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log") << c.mistake;
        p.click("Command22");
        EXPECT_EQ(p.panel.logLines().back(), closing) << "Qsolve checks as Solve does";
        EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log") << c.mistake;
    }
}

// What a command finds replaces what it found before: the polyline erased
// and the drawing read again, the design is sound.
TEST(SolveOnAMistake, theDrawingReadAgainWithoutWhatWasUnreadGivesASoundDesign)
{
    OwnDrawing p({"--sewer-polyline"}, 150);
    cad::SelectionSet polylines = cad::freshSet(*p.doc, "polylines");
    polylines.Select(cad::kSelectAll, {{0, "LWPOLYLINE"}});
    ASSERT_EQ(polylines.Count(), 1);
    polylines.items().front().Erase();
    p.click("Command16");
    p.setCriteria(150);
    p.click("Command12");
    EXPECT_EQ(p.panel.logLines().back().find("not read"), std::string::npos)
        << p.panel.logLines().back();
    EXPECT_EQ(p.panel.StatusPane(), "");
}

} // namespace

namespace {

// The second density text erased, or the negative one written as meant,
// and the drawing read again from "Region" on: the design is sound.
TEST(SolveOnAMistake, regionRunAgainOnTheMendedDrawingGivesASoundDesign)
{
    for (const char* mistake : {"--second-density", "--density-negative"}) {
        OwnDrawing p({mistake}, 150);
        cad::SelectionSet texts = cad::freshSet(*p.doc, "texts");
        texts.Select(cad::kSelectAll, {{0, "TEXT"}, {8, "DENSITY"}});
        for (cad::Entity text : texts.items()) {
            if (text.TextString() == "D2=200")
                text.Erase();
            else if (text.TextString() == "D2=-5")
                text.setTextString("D2=220");
        }
        p.run({"Command8", "Command44", "Command16"});
        p.setCriteria(150);
        p.click("Command12");
        EXPECT_EQ(p.panel.logLines().back().find("mistake"), std::string::npos)
            << mistake << ": " << p.panel.logLines().back();
        EXPECT_EQ(p.panel.StatusPane(), "") << mistake;
    }
}

// Esc in a second "Region" put the stopped run's partial findings in place of
// the complete run's: the zone mistakes were lost and the design ended sound
// on the same values; a failure of the drawing recorded nothing. What the
// last complete run found now stays, the stop is named, and the design is
// not sound until "Region" runs to its end.
TEST(SolveOnAMistake, aStoppedRegionLeavesTheDesignNotSoundUntilRegionRunsToItsEnd)
{
    constexpr const char* kStopped = "Region did not finish: the zone values are those of before";
    for (const bool failure : {false, true})
        for (const char* mistake : {"", "--zone-gap"}) {
            OwnDrawing p(*mistake == '\0' ? std::vector<std::string>{}
                                          : std::vector<std::string>{mistake},
                         150);
            const std::string what = std::string(failure ? "failure" : "Esc") + " " + mistake;
            testsupport::ScriptedKeyboard keyboard;
            p.st.keyboard = &keyboard;
            p.st.progressInterval = {};
            (failure ? keyboard.failAtRead : keyboard.escAtRead) = 40;
            p.click("Command8");
            keyboard.escAtRead = 0;
            p.click("Command12");
            EXPECT_TRUE(p.logged(kStopped)) << what;
            EXPECT_EQ(p.logged("Region: 1 zone line with an open end (at 512200.00,4307359.40)"),
                      *mistake != '\0')
                << what;
            const bool gap = *mistake != '\0';
            EXPECT_TRUE(p.panel.logLines().back().ends_with(
                gap ? "; 3 mistakes of the drawing, named above"
                    : "; 1 mistake of the drawing, named above"))
                << what << ": " << p.panel.logLines().back();
            EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log") << what;
            p.run({"Command8", "Command16"});
            p.setCriteria(150);
            p.click("Command12");
            const std::string closing = p.panel.logLines().back();
            EXPECT_TRUE(gap ? closing.ends_with("; 2 mistakes of the drawing, named above")
                            : closing.find("mistake") == std::string::npos)
                << what << ": " << closing;
            EXPECT_EQ(p.panel.StatusPane(), gap ? "Not sound: see the log" : "") << what;
        }
}

// Region writes a group's values as densities after "D2=" texts and as
// populations after "P2=" texts; the project's Population input read the
// densities of every line as persons without a word. The closing check now
// names the disagreement until the input mode and the texts agree.
TEST(SolveOnAMistake, populationValuesReadInAnotherKindThanRegionWroteThemLeaveTheDesignNotSound)
{
    OwnDrawing p({}, 150);
    p.st.settings.Pop2Option = 2; // Population input
    p.click("Command12");
    EXPECT_TRUE(p.logged("Region: the population 2 values of the lines are densities (the "
                         "last D2/P2 text Region read was a D2 text) while the project reads "
                         "them as populations (Population input, Project, Population tab): "
                         "choose Density input, or write P2 texts and run Region again"));
    EXPECT_TRUE(p.panel.logLines().back().ends_with("; 1 mistake of the drawing, named above"))
        << p.panel.logLines().back();
    EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log");
    p.st.settings.Pop2Option = 1; // Density input, as the texts give
    p.click("Command22");
    EXPECT_EQ(p.panel.logLines().back().find("mistake"), std::string::npos)
        << p.panel.logLines().back();
    EXPECT_EQ(p.panel.StatusPane(), "");
}

} // namespace
