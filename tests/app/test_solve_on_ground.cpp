// "Solve" and "Qsolve" on a new user's own drawing (tests/app/own_drawing.py)
// taken through the README's road by the panel's handlers, on ground a
// careful check must take as drawn and with the mistakes such ground must
// not hide. A collector climbing a ridge, head pipes down a 60 m hill, an
// outlet under a bank and an Endblock on the level layer each ended "Not
// sound" ("ground slope -0.13, beyond -0.1: a level text at its ends is
// likely mistyped", "is the Endblock at the outlet?", "1 block insert on
// GELV not read as level texts"); a second Endblock at a branch head split
// the network with no more than "Sewer in Loop" in the log and ended sound.
// The correct drawings now end sound with the ground noted; the mistakes end
// "Not sound" naming their place, and sound once mended and read again.
#include "cad/selection_sets.h"
#include "model/rows.h"
#include "own_drawing_fixture.h"
#include "platform/cad/document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using owndrawing::kX0;
using owndrawing::kY0;
using Prepared = owndrawing::Prepared;

constexpr const char* kSolve = "Command12";
constexpr const char* kQsolve = "Command22";
constexpr const char* kNotSound = "Not sound: see the log";

// The road from "Edit" to "Get Data" once more, on the mended drawing, and
// "Solve".
void readAgainAndSolve(Prepared& p)
{
    p.run({"Command1", "Command2", "Command33", "Command4", "Command8", "Command44", "Command16"});
    p.setCriteria(150);
    p.click(kSolve);
}

// Whether a log entry contains `part`.
bool loggedPart(const Prepared& p, const std::string& part)
{
    const auto log = p.panel.logLines();
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

// The design of every line checked by the independent script: each line
// carries its design flow at its diameter and slope.
std::string checkedIndependently(const Prepared& p)
{
    const model::Tables& t = p.st.tables;
    const std::filesystem::path csv = testsupport::scratchDir() / "ground.csv";
    std::ofstream table(csv);
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const model::LineCalc& c = model::row(t.Calc, i);
        const model::DiaRow& row = model::row(t.DiaTab, model::finddia(t, l.Dia));
        table << i << "," << l.Dia << "," << l.Slope << "," << row.n << "," << c.Qd << "," << c.Vd
              << "," << row.HdMax << "\n";
    }
    table.close();
    return testsupport::pythonScript("tests/app/check_design.py", {csv.string()});
}

// Whether the closing line counts no line on a mistake and no mistake of
// the drawing.
bool countsNoMistake(const std::string& closing)
{
    return closing.find(" of them ") == std::string::npos
           && closing.find("mistake") == std::string::npos;
}

TEST(SolveOnGround, correctDrawingsOfSteepAndBankSideGroundEndSoundWithTheGroundNoted)
{
    struct Case {
        std::vector<std::string> options;
        const char* noted; // in the log of the closing check; empty: nothing noted
    };
    const Case cases[] = {
        // T4-T5, T5-T6 and the head pipe BW1-BW2 climb at 0.125.
        {{"--ridge"},
         "3 lines on ground sloping beyond 0.4 or -0.1 (marker 151) with levels agreeing with "
         "the manholes beside them: taken as the ground drawn (the first: Line "},
        // T1-T2 and AW1-AW2 down the hill at 0.41.
        {{"--hill"}, "2 lines on ground sloping beyond 0.4 or -0.1 (marker 151) with levels"},
        // The outlet 2.50 m above T8, where its pipe starts.
        {{"--bank"},
         ": its outlet stands at ground 93.46 m, 2.50 m above the lowest ground 90.96 m of the "
         "lines draining to it, at line "},
        {{"--outlet-on-gelv"}, ""},
    };
    for (const Case& c : cases) {
        const std::string what = c.options.front();
        Prepared p(c.options, 150);
        EXPECT_TRUE(p.st.run.mistakes.in(p.doc).empty()) << what << ": nothing left unread";
        p.click(kSolve);
        ASSERT_EQ(p.st.run.Solved, 2) << what;
        const std::string closing = p.panel.logLines().back();
        EXPECT_TRUE(countsNoMistake(closing)) << what << ": " << closing;
        EXPECT_EQ(p.panel.StatusPane(), "") << what;
        if (*c.noted != '\0') {
            EXPECT_TRUE(loggedPart(p, c.noted)) << what;
        }
        if (what == "--bank") {
            EXPECT_TRUE(loggedPart(p, ": the network falls toward it, taken as an outlet under a "
                                      "bank (its last pipe runs deep)"));
        }
        EXPECT_EQ(checkedIndependently(p), "ok 29 lines\n") << what;
        p.click(kQsolve);
        EXPECT_EQ(p.panel.logLines().back(), closing) << what << ": Qsolve checks as Solve does";
        EXPECT_EQ(p.panel.StatusPane(), "") << what;
    }
}

// A level text with a figure too many or one figure wrong, at a middle
// manhole and at a head manhole, on level ground and on the ridge: the
// lines there are named at that end and counted; the text written right and
// the levels read again, the design is sound.
TEST(SolveOnGround, aMistypedLevelEndsNotSoundAtItsManholeUntilItIsWrittenRight)
{
    struct Case {
        std::vector<std::string> options;
        const char* wrong; // the level text as mistyped
        const char* right;
        std::size_t lines;
        double x, y; // where their markers point
        const char* named;
    };
    const Case cases[] = {
        {{"--steep-level", "T7"},
         "191.68",
         "91.68",
         3,
         360,
         0,
         ": the level 191.68 at its downstream end lies 99.28 m above the manholes beside it "
         "(91.68 would fit them): check its level text against the survey (Gelv)"},
        {{"--ten-level", "T7"},
         "101.68",
         "91.68",
         3,
         360,
         0,
         "lies 9.28 m above the manholes beside it (91.68 would fit them): check its level "
         "text against the survey (Gelv)"},
        {{"--ridge", "--ten-level", "T8"},
         "106.84",
         "96.84",
         3,
         420,
         0,
         "m above the manholes beside it (96.84 would fit them): check its level text against "
         "the survey (Gelv)"},
        // A1 heads run A: its one line falls 1.67 m per m.
        {{"--steep-level", "A1"},
         "196.09",
         "96.09",
         1,
         120,
         300,
         ": ground slope 1.67, beyond 1 either way: no street is so steep: check the level "
         "texts at its ends against the survey (Gelv)"},
    };
    for (const Case& c : cases) {
        const std::string what = c.options.back() + " " + c.wrong;
        Prepared p(c.options, 150);
        p.click(kSolve);
        const std::string closing = p.panel.logLines().back();
        EXPECT_NE(closing.find(", " + std::to_string(c.lines)
                               + " of them on a level standing out from the ground beside it "
                                 "(check their level texts against the survey)"),
                  std::string::npos)
            << what << ": " << closing;
        EXPECT_EQ(p.panel.StatusPane(), kNotSound) << what;
        EXPECT_TRUE(loggedPart(p, c.named)) << what;
        const auto at = p.marked(34);
        EXPECT_EQ(at.size(), c.lines) << what;
        EXPECT_TRUE(std::all_of(at.begin(), at.end(), [&](const auto& a) {
            return std::hypot(a.first - c.x, a.second - c.y) < 0.01;
        })) << what;
        p.click(kQsolve);
        EXPECT_EQ(p.panel.logLines().back(), closing) << what << ": Qsolve checks as Solve does";

        cad::SelectionSet texts = cad::freshSet(*p.doc, "texts");
        texts.Select(cad::kSelectAll, {{0, "TEXT"}, {8, "GELV"}});
        for (cad::Entity text : texts.items())
            if (text.TextString() == c.wrong)
                text.setTextString(c.right);
        p.run({"Command4", "Command16"});
        p.setCriteria(150);
        p.click(kSolve);
        EXPECT_TRUE(countsNoMistake(p.panel.logLines().back()))
            << what << ": " << p.panel.logLines().back();
        EXPECT_EQ(p.panel.StatusPane(), "") << what;
    }
}

// The Endblocks of the drawing: one at the head of the trunk, one more at
// the head of run E, a second one at the outlet. Each is named where it
// stands and counted; the drawing mended and read again, the design is
// sound.
TEST(SolveOnGround, anEndblockAtABranchHeadOrASecondOneEndsNotSoundUntilMended)
{
    struct Case {
        std::vector<std::string> options;
        const char* named;   // in the log of "Edit" (empty: none) and of "Solve"
        const char* counted; // in the closing line
        std::function<void(Prepared&)> mend;
    };
    // The Endblock at `x`, `y` erased.
    const auto erase = [](double x, double y) {
        return [x, y](Prepared& p) {
            cad::SelectionSet blocks = cad::freshSet(*p.doc, "blocks");
            blocks.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "Endblock"}});
            for (cad::Entity block : blocks.items())
                if (std::hypot(block.InsertionPoint().x - kX0 - x,
                               block.InsertionPoint().y - kY0 - y)
                    < 0.01) {
                    block.Erase();
                    return;
                }
        };
    };
    const Case cases[] = {
        {{"--outlet-at-head"},
         ": the network drains against its ground to reach it, the design laying the outlet "
         "line ",
         ", 1 of them at an outlet above its network",
         [](Prepared& p) {
             cad::SelectionSet blocks = cad::freshSet(*p.doc, "blocks");
             blocks.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "Endblock"}});
             blocks.items().front().Move({kX0, kY0, 0}, {kX0 + 480, kY0, 0});
         }},
        // The lines of the trunk's head, runs A and E drain up run E to it.
        {{"--second-outlet", "E1"},
         "Edit: 1 network split between two Endblocks (at 512180.00,4307000.00)",
         "; 1 mistake of the drawing, named above",
         erase(60, -120)},
        {{"--outlet-twice"},
         "Edit: 1 Endblock on a line another Endblock drains (at 512480.00,4307000.00)",
         "; 1 mistake of the drawing, named above",
         erase(480, 0)},
    };
    for (const Case& c : cases) {
        const std::string what = c.options.front();
        Prepared p(c.options, 150);
        p.click(kSolve);
        ASSERT_EQ(p.st.run.Solved, 2) << what;
        const std::string closing = p.panel.logLines().back();
        EXPECT_NE(closing.find(c.counted), std::string::npos) << what << ": " << closing;
        EXPECT_TRUE(loggedPart(p, c.named)) << what;
        EXPECT_EQ(p.panel.StatusPane(), kNotSound) << what;
        const std::size_t loops = p.markers(42).size();
        p.click(kQsolve);
        EXPECT_EQ(p.panel.logLines().back(), closing) << what << ": Qsolve checks as Solve does";
        EXPECT_EQ(p.markers(42).size(), loops) << what << ": each marker once";

        c.mend(p);
        readAgainAndSolve(p);
        EXPECT_TRUE(countsNoMistake(p.panel.logLines().back()))
            << what << ": " << p.panel.logLines().back();
        EXPECT_EQ(p.panel.StatusPane(), "") << what;
    }
}

// "Edit" names where a second Endblock splits the network: the two
// Endblocks, the manhole where lines of both start, and which lines drain
// where, with marker 4 there.
TEST(SolveOnGround, editNamesWhereASecondEndblockSplitsTheNetwork)
{
    owndrawing::OwnDrawing p({"--second-outlet", "E1"});
    p.run({"Command10", "Command1"});
    const auto log = p.panel.logLines();
    const auto named = std::find_if(log.begin(), log.end(), [](const std::string& e) {
        return e.starts_with("Endblocks \"OUT\" at 512480.00,4307000.00 and \"E1\" at "
                             "512060.00,4306880.00 split one network at 512180.00,4307000.00: ");
    });
    ASSERT_NE(named, log.end());
    EXPECT_NE(named->find("; 17 lines drain to \"OUT\" and 12 to \"E1\" (lines 1, 2, 3, "),
              std::string::npos)
        << *named;
    EXPECT_NE(named->find(": an Endblock stands at an outlet only: erase the one at no outlet, "
                          "or draw the two networks apart"),
              std::string::npos)
        << *named;
    EXPECT_EQ(*(named - 1), "Endpoint Error #4");
    EXPECT_EQ(p.markers(4).size(), 1U);
}

} // namespace
