// A new user's own drawing (tests/app/own_drawing.py) with one of the
// mistakes that passed in silence, taken through the README's road by the
// panel's handlers: a name text 0.5 m off its manhole or centred on it (the
// manhole was named "* 15", no word), two name texts at one manhole or one
// name at two (named by "Get  Mh" only), two level texts at one manhole or
// one standing off it (named by "Gelv" only), a level text on the name layer
// (the manhole took it for its name), a pipe on another sewer layer (left
// out of the design), two lines crossing without a manhole (the pipes
// clashed and the design was sound), a pipe drawn in two pieces (a phantom
// manhole, "put a GELV text there"), a drawing in millimetres (the units
// never named). Each is now named at its place and counted by the check
// that ends "Solve" and "Qsolve"; mended in the drawing and read again, the
// design is sound.
#include "cad/selection_sets.h"
#include "own_drawing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using owndrawing::kX0;
using owndrawing::kY0;

// The README's road from "Edit" to "Get Data".
constexpr const char* kRoad[] = {"Command1", "Command2",  "Command33", "Command4",
                                 "Command8", "Command44", "Command16"};

struct Town : owndrawing::OwnDrawing {
    using owndrawing::OwnDrawing::OwnDrawing;

    // What every command of the last road logged.
    std::vector<std::string> said;

    // The road from "Edit" on, then "Solve" with the criteria of the
    // README's first design ("Get Data" sets them back to their defaults).
    void readAndSolve()
    {
        said.clear();
        for (const char* c : kRoad) {
            click(c);
            const auto log = panel.logLines();
            said.insert(said.end(), log.begin(), log.end());
        }
        st.settings.LPCD2 = 150;
        st.settings.MinCover = 1.2;
        st.settings.MinVel = 0.6;
        st.settings.MinHD = 0.3;
        click("Command12");
    }

    bool saidLike(const std::string& pattern) const
    {
        const std::regex entry(pattern);
        return std::any_of(said.begin(), said.end(),
                           [&entry](const std::string& e) { return std::regex_match(e, entry); });
    }

    // The closing line of the check that ends the design.
    std::string closing() const
    {
        const auto log = panel.logLines();
        const auto it = std::find_if(log.rbegin(), log.rend(), [](const std::string& e) {
            return e.find(" outside the criteria (") != std::string::npos;
        });
        return it == log.rend() ? std::string() : *it;
    }

    // The entities of `type` on `layer`.
    std::vector<cad::Entity> on(const char* type, const char* layer)
    {
        cad::SelectionSet set = cad::freshSet(*doc, "mend");
        set.Select(cad::kSelectAll, {{0, type}, {8, layer}});
        return set.items();
    }

    cad::Entity text(const char* layer, const std::string& string)
    {
        for (cad::Entity t : on("TEXT", layer))
            if (t.TextString() == string)
                return t;
        ADD_FAILURE() << "no text " << string << " on " << layer;
        return on("TEXT", layer).front();
    }

    // The sewer lines whose both ends lie within 5 cm of the plan's box
    // from (x1, y1) to (x2, y2) from the origin.
    std::vector<cad::Entity> linesWithin(double x1, double y1, double x2, double y2)
    {
        const auto in = [&](const cad::Point& p) {
            return p.x - kX0 > x1 - 0.05 && p.x - kX0 < x2 + 0.05 && p.y - kY0 > y1 - 0.05
                   && p.y - kY0 < y2 + 0.05;
        };
        std::vector<cad::Entity> lines;
        for (cad::Entity l : on("LINE", "SEWER"))
            if (in(l.StartPoint()) && in(l.EndPoint()))
                lines.push_back(l);
        return lines;
    }
};

cad::Point plan(double x, double y) { return {kX0 + x, kY0 + y, 0}; }

struct Mistake {
    std::vector<std::string> drawn; // the options of own_drawing.py
    // A log line naming it at its place, as a pattern.
    std::string named;
    // How the check that ends the design names it again (part of a log line).
    std::string counted;
    // How its closing line counts it.
    std::string closing;
    // What the user does in the drawing to mend it; the mended drawing is
    // then read again from "Edit" on.
    std::function<void(Town&)> mend;
};

// A mistake the commands reading the drawing found.
constexpr const char* kInDrawing = "; 1 mistake of the drawing, named above";

TEST(MistakesCounted, eachIsNamedAtItsPlaceCountedUntilMendedAndTheMendedDrawingIsSound)
{
    const Mistake cases[] = {
        {{"--name-off", "T7"},
         R"(sewer line \d+ \(.*\) at 512360\.00,4307000\.00: the manhole name text "T7" at )"
         R"(512360\.50,4307000\.20 stands 0\.5 m off: move it there \(Get Mh reads a name text )"
         R"(whose insertion point lies within 0\.4 of a line's start, in x and in y\))",
         "Get  Mh: 1 manhole name text standing off its manhole (\"T7\" at "
         "512360.50,4307000.20)",
         kInDrawing,
         [](Town& t) { t.text("MH-TEXT", "T7").Move(plan(360.5, 0.2), plan(360.3, 0.2)); }},
        {{"--name-centred", "T7"},
         R"(sewer line \d+ \(.*\) at 512360\.00,4307000\.00: the manhole name text "T7" is )"
         R"(aligned there, its insertion point lies at 512359\.46,4306998\.53: align it left )"
         R"(at the manhole \(Get Mh reads a name text at its insertion point\))",
         "Get  Mh: 1 manhole name text aligned at its manhole, its insertion point off",
         kInDrawing,
         [](Town& t) {
             cad::Entity text = t.text("MH-TEXT", "T7");
             const cad::Point at = text.InsertionPoint();
             text.setAlignment(0);
             text.Move(at, plan(360.3, 0.2));
         }},
        {{"--two-names", "T7"},
         R"(manhole name texts "T7" at .* and "MH-X" at .* stand at the start of sewer line .*)",
         "Get  Mh: 1 manhole with name texts of different names (at 512360.00,4307000.00)",
         kInDrawing,
         [](Town& t) { t.text("MH-TEXT", "MH-X").Erase(); }},
        {{"--name-twice", "T7"},
         R"(manhole name "T3" stands at two manholes, .*)",
         "Get  Mh: 1 manhole name standing at two manholes (\"T3\" at ",
         kInDrawing,
         [](Town& t) { t.text("MH-TEXT", "T3").setTextString("T7"); }},
        // A second level text at T7 3 m higher, a level text 0.15 m off T7,
        // the level text at T7 drawn on the name layer: each named as what it
        // is, and counted.
        {{"--two-levels", "T7"},
         R"(level texts "91\.68" at 512360\.05,4306999\.95 and "94\.68" at )"
         R"(512359\.95,4307000\.05 disagree by 3 m: Gelv took neither)",
         "Gelv: 1 manhole whose level texts disagree (at 512360.00,4307000.00)",
         kInDrawing,
         [](Town& t) { t.text("GELV", "94.68").Erase(); }},
        {{"--level-off", "T7"},
         R"(no level at 512360\.00,4307000\.00 for .*: the level text "91\.68" at )"
         R"(512360\.15,4307000\.00 stands 0\.15 m off: move it there .*)",
         "Gelv: 1 level text standing off its manhole (\"91.68\" at 512360.15,4307000.00)",
         kInDrawing,
         [](Town& t) { t.text("GELV", "91.68").Move(plan(360.15, 0), plan(360.05, -0.05)); }},
        {{"--level-on-names", "T7"},
         R"(the text "91\.68" on layer MH-TEXT at 512360\.05,4306999\.95, at the start of )"
         R"(sewer line \d+ .* beside the manhole name "T7", reads as a ground level, not a )"
         R"(name: Get Mh took "T7" for the name; if "91\.68" is the level there, put it on )"
         R"(layer GELV)",
         "Get  Mh: 1 level text on MH-TEXT beside a manhole name (not taken for the name) "
         "(\"91.68\" at 512360.05,4306999.95)",
         kInDrawing,
         [](Town& t) { t.text("MH-TEXT", "91.68").setLayer("GELV"); }},
        {{"--other-layer"},
         R"(the line on SEWER-2 from 512120\.00,4307340\.00 to 512120\.00,4307300\.00 meets )"
         R"(the sewer lines of SEWER at 512120\.00,4307300\.00: Edit and Get Data read SEWER )"
         R"(only, and the design leaves it out with what drains through it: move it to SEWER)",
         "Get Data: 1 line on another sewer layer meeting the network, left out of the design "
         "(at 512120.00,4307300.00)",
         kInDrawing,
         [](Town& t) { t.on("LINE", "SEWER-2").front().setLayer("SEWER"); }},
        {{"--crossing"},
         R"(sewer line \d+( \(.*\))? and sewer line \d+( \(.*\))? cross at 512240\.00,4306835\.00: )"
         R"(lines join )"
         R"(only at their ends: put a manhole there and split both lines, or move one)",
         " at 512240.00,4306835.00 without a manhole, their inverts ",
         ", 2 of them crossing a line without a manhole",
         [](Town& t) { // X1 drained into B at B3
             const auto x = t.linesWithin(180, -180, 300, -150);
             ASSERT_EQ(x.size(), 2U) << "BW1-B2 and X1-BW1";
             cad::Entity line = x[0].Length() > x[1].Length() ? x[0] : x[1];
             const bool fromBW1 = std::abs(line.StartPoint().x - kX0 - 180) < 0.05;
             fromBW1 ? line.setStartPoint(plan(240, -120)) : line.setEndPoint(plan(240, -120));
         }},
        {{"--two-pieces"},
         R"(no level text at 512150\.02,4307000\.00 for the end of sewer line .* and the start )"
         R"(of sewer line .*: these two lines meet there running straight on, and no manhole )"
         R"(name text stands there either: if they are one pipe drawn in two pieces, join )"
         R"(them into one line; if a manhole stands there, put a GELV text there)",
         "Gelv: 1 place where two lines meet running straight on without a level or name text "
         "(one pipe in two pieces?) (at 512150.02,4307000.00)",
         "; 2 mistakes of the drawing, named above", // and no name text there
         [](Town& t) {                               // the pieces drawn again as one line
             const auto pieces = t.linesWithin(120, 0, 180, 0);
             ASSERT_EQ(pieces.size(), 2U);
             for (cad::Entity piece : pieces)
                 piece.Erase();
             t.st.cad.MdlSpace.AddLine(plan(120, 0), plan(180, 0)).setLayer("SEWER");
         }},
        {{"--millimetres"},
         R"(the drawing is likely drawn in millimetres: half its sewer lines are 60000\.00 )"
         R"(units long or longer, and a drawing unit is a metre to KULDO \(its units header )"
         R"(says millimetres\): scale the drawing by 0\.001 to metres and run Edit again)",
         "Edit: the drawing is likely drawn in millimetres",
         " mistakes of the drawing, named above",
         nullptr},
    };
    for (const Mistake& c : cases) {
        const std::string& what = c.drawn.front();
        Town t(c.drawn);
        t.click("Command10");
        t.readAndSolve();
        EXPECT_TRUE(t.saidLike(c.named)) << what;
        const auto log = t.panel.logLines();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&c](const std::string& e) {
            return e.find(c.counted) != std::string::npos;
        })) << what;
        const std::string closing = t.closing();
        EXPECT_NE(closing.find(c.closing), std::string::npos) << what << ": " << closing;
        EXPECT_EQ(t.panel.StatusPane(), "Not sound: see the log") << what;
        if (t.st.run.Solved == 2) { // a drawing in millimetres gives no design at all
            t.click("Command22");
            EXPECT_EQ(t.panel.logLines().back(), closing)
                << what << ": Qsolve checks as Solve does";
        }

        if (c.mend) {
            c.mend(t);
            t.readAndSolve();
        } else { // scaled to metres in a CAD program, and opened again
            const auto mm = testsupport::scratchDir() / "millimetres.dxf";
            const auto m = testsupport::scratchDir() / "metres.dxf";
            t.doc->SaveAs(mm);
            ASSERT_EQ(testsupport::pythonScript("tests/app/scale_drawing.py",
                                                {mm.string(), m.string(), "0.001"}),
                      "");
            t.doc = &t.host.Documents().Open(m);
            t.click("Command10");
            t.readAndSolve();
        }
        EXPECT_EQ(t.st.run.Solved, 2) << what << ", mended";
        EXPECT_TRUE(t.panel.logLines().back().starts_with("0 lines outside the criteria"))
            << what << ", mended: " << t.panel.logLines().back();
        EXPECT_EQ(t.panel.StatusPane(), "") << what << ", mended";
    }
}

} // namespace

namespace {

// What the checks of this file say, in any of their forms.
bool namesAMistakeOfThisFile(const std::string& entry)
{
    for (const char* part :
         {"text not found", " m off: move it there", " is aligned there", "meets the sewer lines",
          " cross at ", "running straight on", "drawn in millimetres", "crosses line"})
        if (entry.find(part) != std::string::npos)
            return true;
    return false;
}

// The clean drawing and the one of 87 lines, read and designed, name none of
// these and end sound.
TEST(MistakesCounted, cleanDrawingsNameNoneOfTheseAndEndSound)
{
    for (const std::vector<std::string>& drawn :
         {std::vector<std::string>{}, std::vector<std::string>{"--long"}}) {
        Town t(drawn);
        t.click("Command10");
        t.readAndSolve();
        t.said.push_back(t.panel.logLines().back());
        const auto named = std::find_if(t.said.begin(), t.said.end(), namesAMistakeOfThisFile);
        EXPECT_EQ(named, t.said.end()) << *named;
        EXPECT_TRUE(t.panel.logLines().back().starts_with("0 lines outside the criteria"))
            << t.panel.logLines().back();
        EXPECT_EQ(t.panel.StatusPane(), "");
    }
}

// A manhole between two lines running straight on, its name text drawn and
// its level text missing, is a manhole: Gelv asks for its level text.
TEST(MistakesCounted, aManholeWithItsNameOnAStraightRunIsAskedForItsLevel)
{
    Town t({"--no-level", "T4"}); // T3 (120,0) - T4 (180,0) - T5 (240,0)
    for (const char* c : {"Command10", "Command1", "Command2", "Command4"})
        t.click(c);
    const std::vector<std::string> named = t.after("Error Gr.El.=0 (Error #5)");
    ASSERT_EQ(named.size(), 1U);
    EXPECT_TRUE(std::regex_match(named.front(),
                                 std::regex(R"(no level text at 512180\.00,4307000\.00 for the )"
                                            R"(end of .* and the start of .*: put a GELV text )"
                                            R"(there)")))
        << named.front();
}

} // namespace
