// A new user's own drawing (tests/app/own_drawing.py) with one mistake in
// what the commands read from it, worked through the panel's buttons: a
// level text read in part ("9O.68" gave 9), two level texts at one manhole
// (the last one won), a density text with blanks round "=" (read as 0), a
// line drawn a second time over part of another (named as a missing level),
// polylines and arcs on the sewer layer (passed over in silence). Each is now
// named where it is, with what to do; what can be read as meant is read so.
// A clean drawing, and the sample, get none of these.
#include "model/rows.h"
#include "own_drawing_fixture.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>

namespace {

using testsupport::Program;

using owndrawing::kX0;
using owndrawing::kY0;
using owndrawing::OwnDrawing;

// The README's road up to "Gelv", "Region" and "Get Data".
constexpr const char* kStart = "Command10";
constexpr const char* kEdit = "Command1";
constexpr const char* kMatch = "Command2";
constexpr const char* kGetMh = "Command33";
constexpr const char* kGelv = "Command4";
constexpr const char* kRegion = "Command8";
constexpr const char* kByLen = "Command44";
constexpr const char* kGetData = "Command16";
constexpr const char* kSolve = "Command12";

// What the checks of this file say, in any of their forms.
bool namesAReading(const std::string& entry)
{
    for (const char* part : {" is no number", " disagree by ", " lies over ", " not read as ",
                             " is read as ", " above its network", "its outlet stands",
                             "likely mistyped", "taken as the ground drawn", " split one network"})
        if (entry.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(DrawingTexts, gelvNamesALevelTextThatIsNoNumberAndTheLevelMissingThere)
{
    OwnDrawing p({"--letter-level", "T7"}); // "9O.68" at T7 (360, 0)
    p.run({kStart, kEdit, kMatch, kGelv});
    EXPECT_TRUE(p.logged(R"(level text "9O.68" at 512360.05,4306999.95 is no number: Gelv )"
                         R"(skipped it)"));
    const std::vector<std::string> named = p.after("Error Gr.El.=0 (Error #5)");
    ASSERT_EQ(named.size(), 1U);
    EXPECT_TRUE(std::regex_match(named.front(),
                                 std::regex(R"(no level at 512360\.00,4307000\.00 for the .*: its )"
                                            R"(level text "9O\.68" is no level: write the level )"
                                            R"(there in figures)")))
        << named.front();
    EXPECT_EQ(p.markers(5).size(), 1U);
}

TEST(DrawingTexts, gelvNamesTwoLevelTextsThatDisagreeAndTakesNeither)
{
    OwnDrawing p({"--two-levels", "T7"}); // "91.68" and, drawn after it, "94.68"
    p.run({kStart, kEdit, kMatch, kGelv});
    const auto log = p.panel.logLines();
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         R"(level texts "91.68" at 512360.05,4306999.95 and "94.68" at )"
                         R"(512359.95,4307000.05 disagree by 3 m: Gelv took neither: check them )"
                         R"(against the survey)"),
              1)
        << "once for the manhole, not for each line end there";
    const std::vector<std::string> named = p.after("Error Gr.El.=0 (Error #5)");
    ASSERT_EQ(named.size(), 1U);
    EXPECT_TRUE(named.front().ends_with(
        R"(: its level texts "91.68" at 512360.05,4306999.95 and "94.68" at )"
        R"(512359.95,4307000.05 disagree: check them against the survey)"))
        << named.front();
    EXPECT_EQ(p.markers(5).size(), 1U);
}

// A level text near a manhole that serves none of the lines ending there:
// 0.15 m off (it serves the line starting there, 0.2 being enough for a
// start), and centred on the manhole, its insertion point off. Marker 5 names
// the text and why it was not read, not "no level text".
TEST(DrawingTexts, gelvNamesTheLevelTextStandingOffAManholeAndWhyItWasNotRead)
{
    struct Case {
        const char* option;
        const char* cause;
    };
    for (const Case& c : {
             Case{"--level-off",
                  R"(: the level text "91\.68" at 512360\.15,4307000\.00 stands 0\.15 m off: )"
                  R"(move it there \(Gelv reads a level text whose insertion point lies within )"
                  R"(0\.1 of a line's end and 0\.2 of its start, in x and in y\))"},
             Case{"--level-centred",
                  R"(: the level text "91\.68" is aligned there, its insertion point lies at )"
                  R"(512357\.60,4306999\.25: align it left at the line end \(Gelv reads a level )"
                  R"(text at its insertion point\))"},
         }) {
        OwnDrawing p({c.option, "T7"});
        p.run({kStart, kEdit, kMatch, kGelv});
        const std::vector<std::string> named = p.after("Error Gr.El.=0 (Error #5)");
        ASSERT_EQ(named.size(), 1U) << c.option;
        EXPECT_TRUE(std::regex_match(
            named.front(),
            std::regex(std::string(R"(no level at 512360\.00,4307000\.00 for the end of .*)")
                       + c.cause)))
            << named.front();
    }
}

bool loggedLike(const OwnDrawing& p, const std::string& pattern)
{
    const auto log = p.panel.logLines();
    const std::regex entry(pattern);
    return std::any_of(log.begin(), log.end(),
                       [&entry](const std::string& e) { return std::regex_match(e, entry); });
}

// Two name texts at one manhole (the last one drawn gave the name in
// silence) and one name at two manholes are named by "Get Mh" with their
// places.
TEST(DrawingTexts, getMhNamesTwoNamesAtOneManholeAndOneNameAtTwo)
{
    {
        OwnDrawing p({"--two-names", "T7"});
        p.run({kStart, kEdit, kMatch, kGetMh});
        EXPECT_TRUE(
            loggedLike(p, R"(manhole name texts "T7" at 512360\.30,4307000\.20 and "MH-X" at )"
                          R"(512360\.20,4306999\.80 stand at the start of sewer line \d+ )"
                          R"((\(.*\) )?at 512360\.00,4307000\.00: Get Mh took "MH-X", the last )"
                          R"(drawn: check which is the manhole's name \(Get Mh reads one name )"
                          R"(text at a manhole\))"));
    }
    {
        OwnDrawing p({"--name-twice", "T7"});
        p.run({kStart, kEdit, kMatch, kGetMh});
        EXPECT_TRUE(
            loggedLike(p, R"(manhole name "T3" stands at two manholes, at 512\d+\.30,4307000\.20 )"
                          R"(and 512\d+\.30,4307000\.20: give each manhole a name of its own)"));
    }
}

// "61,53" was read as 61 and "D2 = 220" as 0; both are now read as meant.
TEST(DrawingTexts, aDecimalCommaAndBlanksRoundTheEqualsSignAreReadAsMeant)
{
    OwnDrawing p({"--comma-level", "T7", "--density-blanks"});
    p.run({kStart, kEdit, kMatch, kGetMh, kGelv, kRegion, kByLen, kGetData});
    EXPECT_TRUE(p.after("Error Gr.El.=0 (Error #5)").empty());
    const model::Tables& t = p.st.tables;
    int atT7 = 0;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        if (std::hypot(l.X2 - kX0 - 360, l.Y2 - kY0) < 0.01) {
            ++atT7;
            EXPECT_FLOAT_EQ(l.GrDown, 91.68F) << i;
        }
        if ((l.X1 + l.X2) / 2 - kX0 > 200) {
            EXPECT_FLOAT_EQ(l.Pop2, 220.0F) << "the east zone's density, line " << i;
        }
    }
    EXPECT_EQ(atT7, 2) << "T6-T7 and C4-T7";
    const auto log = p.panel.logLines();
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), namesAReading));
}

TEST(DrawingTexts, regionNamesADensityTextThatIsNoNumber)
{
    OwnDrawing p({"--density-letter"}); // "D2=22O" in the east zone
    p.run({kStart, kEdit, kMatch, kGelv, kRegion});
    EXPECT_TRUE(p.logged(R"(density text "D2=22O" at 512300.00,4307330.00 is no number: Region )"
                         R"(skipped it)"));
    const auto log = p.panel.logLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& e) {
                                return e.find(": its 17 lines get density 0: add a D1/D2/P1/P2 "
                                              "text inside it")
                                       != std::string::npos;
                            }),
              1);
}

TEST(DrawingTexts, editNamesALineDrawnTwiceOverPartOfAnother)
{
    OwnDrawing p({"--overlap"}); // (120, 0) to (156, 0) over T3-T4, (120, 0) to (180, 0)
    p.run({kStart, kEdit});
    const std::vector<std::string> named = p.after("intersection error (error #3)");
    ASSERT_EQ(named.size(), 1U) << "once for the pair";
    EXPECT_TRUE(std::regex_match(named.front(),
                                 std::regex(R"(sewer line \d+ at 512120\.00,4307000\.00 lies over )"
                                            R"(36\.00 m of sewer line \d+ \(60 % of it\): a line )"
                                            R"(drawn twice: erase what is drawn twice)")))
        << named.front();
    const std::vector<std::string> markers = p.markers(3);
    ASSERT_EQ(markers.size(), 1U);
    EXPECT_NE(markers.front().find("\"end\": [512138.0, 4307000.0"), std::string::npos)
        << "at the middle of the stretch drawn twice";
}

TEST(DrawingTexts, entitiesOnALayerACommandReadsThatItDoesNotUseAreNamed)
{
    // Run E (60, -120) to (60, 0) as one polyline and an arc on SEWER, the
    // level at T7 as a multiline text on GELV.
    OwnDrawing p({"--unread"});
    p.run({kStart, kEdit});
    const std::string polyline = "1 polyline on SEWER is not read as sewer lines: draw lines, "
                                 "or explode them (at 512060.00,4306880.00)";
    const std::string arc = "1 arc on SEWER is not read as sewer lines: draw lines in their "
                            "place (at 512030.00,4306940.00)";
    EXPECT_TRUE(p.logged(polyline));
    EXPECT_TRUE(p.logged(arc));
    p.run({kMatch, kGelv});
    EXPECT_TRUE(p.logged("1 multiline text on GELV is not read as level texts: write them as "
                         "single-line texts (TEXT), or explode them (at 512360.05,4306999.95)"));
    p.panel.setLogBox("");
    p.run({kGetData});
    EXPECT_TRUE(p.logged(polyline)) << "Get Data reads the sewer layer too";
}

// "Edit", "Gelv", "Region", "Get Data" and "Solve" on a clean drawing and on
// the sample name none of these mistakes.
TEST(DrawingTexts, aCleanDrawingAndTheSampleGetNoneOfThese)
{
    OwnDrawing own({});
    own.run({kStart, kEdit, kMatch, kGetMh, kGelv, kRegion, kByLen, kGetData});
    own.st.settings.LPCD2 = 150;
    own.st.settings.MinCover = 1.2;
    own.run({kSolve});
    ASSERT_EQ(own.st.run.Solved, 2);
    Program sample;
    sample.host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
    for (const char* c : {kStart, kEdit, kMatch, kGetData, kSolve})
        sample.click(c);
    ASSERT_EQ(sample.st.run.Solved, 2);
    for (const Program* p : std::initializer_list<const Program*>{&own, &sample}) {
        const auto log = p->panel.logLines();
        const auto named = std::find_if(log.begin(), log.end(), namesAReading);
        EXPECT_EQ(named, log.end()) << *named;
        EXPECT_EQ(p->panel.StatusPane(), "");
    }
}

// A new user's drawing written mirrored (own_drawing.py --mirrored: every
// text and the Endblock drawn from below, extrusion 0,0,-1, at (-x, y, -z) of
// their own planes, standing where the plain ones stand) was read at those
// own coordinates: no manhole took its name, no line end its level, the
// zones no density, the outlet stood across the y axis. Worked along the
// README's road to a design, it gives what its plain twin gives: the same
// log, the same design, the same saved drawing as an independent reader
// reads it; with a name text turned and centred and a level text standing
// off its manhole, the same findings at the same places.
TEST(DrawingTexts, aDrawingWrittenMirroredGivesWhatItsPlainTwinGives)
{
    struct Run {
        std::vector<std::string> log;
        std::vector<std::string> saved;
        int solved = 0;
    };
    const auto run = [](std::vector<std::string> options) {
        OwnDrawing p(options);
        p.run({kStart, kEdit, kMatch, kGetMh, kGelv, kRegion, kByLen, kGetData});
        p.st.settings.LPCD2 = 150;
        p.st.settings.MinCover = 1.2;
        p.run({kSolve});
        const auto path = testsupport::scratchDir() / "design.dxf";
        p.doc->SaveAs(path);
        return Run{p.panel.logLines(), testsupport::sortedDump(path), p.st.run.Solved};
    };
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--name-centred", "T7", "--level-off", "T7"}}) {
        const Run plain = run(options);
        std::vector<std::string> mirroredOptions = options;
        mirroredOptions.emplace_back("--mirrored");
        const Run mirrored = run(mirroredOptions);
        const std::string what = options.empty() ? "clean" : options.front();
        EXPECT_EQ(mirrored.solved, 2) << what;
        EXPECT_EQ(mirrored.log, plain.log) << what;
        EXPECT_EQ(mirrored.saved, plain.saved) << what;
    }
}

} // namespace
