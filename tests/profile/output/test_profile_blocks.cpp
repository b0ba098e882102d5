// The profile blocks: the block set-up on a new drawing shaped by the
// drawing items (checked in the saved file with python3-ezdxf), a second
// set-up that changes nothing, "Del Block" with a deletion the drawing
// refuses, "Del Ref." and the layer colours of the drawing items.
#include "model/cfg_file.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "profile/output/layer_colours.h"
#include "profile/output/messages.h"
#include "profile/output/profile_blocks.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

namespace out = profile::output;

struct Blocks {
    cad::Application host;
    // The document reference is taken from host, which is declared just above it; members are
    // built in declaration order, so the application exists before Documents().Add() runs.
    cad::Document& doc = host.Documents().Add();
    model::State st;
    model::Recorder sink;
    // Ent starts with one empty entity, so the two lines the constructor draws sit at positions 1
    // and 2 and the entity-less third line at 3; cfgplot is given 3, and the Keyplan block is
    // expected to hold exactly two LINEs.
    std::vector<cad::Entity> Ent{cad::Entity{}};

    Blocks()
    {
        // The config path must be set before loadcfg reads it; EXPECT_EQ rather than ASSERT lets a
        // failed read be reported while the test still runs.
        st.run.CfgFile = testsupport::fixture("kuldo_default.cfg").string();
        EXPECT_EQ(model::loadcfg(st), model::CfgLoad::Read);
        Ent.push_back(doc.ModelSpace().AddLine({10, 20, 0}, {30, 40, 0}));
        Ent.push_back(doc.ModelSpace().AddLine({30, 40, 0}, {35, 40, 0}));
        Ent.push_back(cad::Entity{}); // a line without its drawn entity
    }

    // Returns a reference, so a test edits the loaded config items in place before cfgplot or
    // layerColours reads them.
    model::CfgItem& item(int i) { return st.cfg.Cfg[static_cast<std::size_t>(i)]; }

    // The first two values show up as the Keyplan block's base "5 6" in the saved file; excelNet
    // true is the workbook-network case, which leaves Keyplan out.
    out::CfgplotEnd cfgplot(bool excelNet = false)
    {
        return out::cfgplot(&doc, st.cfg, {5, 6, &Ent, 3, excelNet}, sink);
    }

    // Each call saves over the same scratch file, then splits the check script's output into
    // lines, one per block entity, layer or style it reports.
    std::vector<std::string> saved()
    {
        const auto path = testsupport::scratchDir() / "blocks.dxf";
        doc.SaveAs(path);
        std::istringstream in(
            testsupport::pythonScript("tests/profile/output/check_blocks.py", {path.string()}));
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }

    // Snapshot of every block definition's entity count by name, compared before and after a
    // second set-up.
    std::map<std::string, int> counts()
    {
        std::map<std::string, int> c;
        for (const cad::Block& b : doc.Blocks().items())
            c[b.Name()] = b.Count();
        return c;
    }
};

// rfind with position 0 is a starts-with test, so an expected string may stop partway and leave
// the trailing fields of a line unchecked.
bool has(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Used only in the failure message, to print every line the script gave.
std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += l + "\n";
    return s;
}

TEST(ProfileBlocks, theSetUpDefinesTheTenBlocksAsTheItemsShapeThem)
{
    Blocks b;
    b.item(1).HPos = "2"; // no divide line: the x runs on from "title" (-5)
    b.item(1).RowY = "1.5";
    b.item(3).HPos = "2"; // after its divide line: x 0 + 2 - 1, INVERT1 + 2*2 + 2 + 2.5
    b.item(5).TextH = ""; // no height: 0.3
    b.item(9).Style = "NOFONT";
    // A fractional colour still names its layer "2.5", and that layer gets colour 2.
    b.item(21).Color = 2.5F;
    // A negative colour yields no layer at all, checked below.
    b.item(22).Color = -1;
    ASSERT_EQ(b.cfgplot(), out::CfgplotEnd::Done);
    // The set-up must finish without raising any message box.
    EXPECT_TRUE(b.sink.boxes().empty());
    const auto lines = b.saved();
    for (const char* expected : {
             "block table base 0 0",
             "block title base 0 0",
             "block Text1 base 0 0",
             "block Text2 base 0 0",
             "block From base 0 0",
             "block Next-Last base 0 0",
             "block Kadr base 0 0",
             "block Rl base 0 0",
             "block North base 0 0",
             "block Keyplan base 5 6",
             "table LINE 50 256 0 1 1 1",
             "title LINE 50 256 0 1 -5 1",
             "title TEXT 'Staition/Manhole  ' -5 0.8 5 3 256",
             "Text1 ATTDEF STAITION/MANHOLE 'STAITION/MANHOLE' '' -4 -8 2.5 0 ",
             "Text1 LINE 50 6 0 -50 0 -30",
             "Text1 ATTDEF INVERT.ELEVATION 'INVERT.ELEVATION' '' 1 -48 2.5 ",
             "Text1 ATTDEF INVERT1 'INVERT.ELEVATION' '' 9.5 -48 2.5 ",
             "Text1 ATTDEF KM 'KM' '' -1 -78 0.3 ",
             "Text2 ATTDEF DISTANCE 'DISTANCE' '' ",
             "Text2 ATTDEF LATERAL 'LATERAL' '' ",
             "From ATTDEF INV 'INV' ' ' -0.1 -0.9 0.18 ",
             "From ATTDEF DIAS 'DIA-Slope' ' ' 0.3 -2.8 0.18 ",
             "Next-Last ATTDEF DIA 'Dia' ' ' 1 0.8 0.2 0 3 256",
             "Kadr LINE 50 256 0 0 84 0",
             "Kadr ATTDEF DWG 'DWG#' ' ' 0 0 2 0 50 256",
             "Kadr ATTDEF MH1 'MH1' '0' 20 -10 2 0 50 0",
             "Kadr ATTDEF LEN3 'Len3' '0' 60 -20 2 0 50 0",
             "Rl LINE 50 256 0.1 0 0.1 20",
             "Rl LWPOLYLINE 50 1 0.05,0,0.1,0.1 0.05,10,",
             "North LINE Pview 0 0 0 0 2",
             "North TEXT 'N' 0.1 0 10 Pview 0",
             "Keyplan LINE Pview 0 10 20 30 40",
             "Keyplan LINE Pview 0 30 40 35 40",
             "layer 9 9",
             "layer 3 3",
             "layer 2.5 2",
             "style NOFONT ROMANS",
         })
        EXPECT_TRUE(has(lines, expected)) << expected << "\nin:\n" << joined(lines);
    EXPECT_FALSE(has(lines, "layer -1 "));
    // Exactly two: one for each drawn entity in Ent, none for the empty ones at 0 and 3.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("Keyplan LINE", 0) == 0; }),
              2);
    // The Text1 row of a name that is no INVERT, DEPTH or DROP has one
    // attribute; "Lateral" with no "M" in its place is in both blocks.
    EXPECT_FALSE(has(lines, "Text1 ATTDEF STAITION/MANHOLE1"));
}

TEST(ProfileBlocks, aSecondSetUpChangesNoBlockAndAWorkbookNetworkHasNoKeyplan)
{
    Blocks b;
    ASSERT_EQ(b.cfgplot(true), out::CfgplotEnd::Done);
    EXPECT_FALSE(b.doc.Blocks().exists("Keyplan"));
    const auto first = b.counts();
    // Hiding an item between runs must not alter the counts, so blocks that already exist are left
    // as they are.
    b.item(1).Shown = 0;
    ASSERT_EQ(b.cfgplot(true), out::CfgplotEnd::Done);
    EXPECT_EQ(b.counts(), first);
}

TEST(ProfileBlocks, delBlockErasesEightKindsAndKeepsNorthAndKeyplan)
{
    Blocks b;
    ASSERT_EQ(b.cfgplot(), out::CfgplotEnd::Done);
    // The names differ in case from the block names, and delBlock still erases these references;
    // North and Keyplan references stay, giving paper space its count of 2.
    for (const char* name : {"KADR", "table", "TEXT1", "Next-Last", "rl", "North", "Keyplan"})
        (void)b.doc.PaperSpace().InsertBlock({0, 0, 0}, name, 1, 1, 1, 0);
    (void)b.doc.ModelSpace().InsertBlock({0, 0, 0}, "From", 1, 1, 1, 0);
    // The reference to "From" in model space goes too: the space is left with just the two lines
    // the constructor drew.
    EXPECT_EQ(out::delBlock(b.doc, b.sink), out::DelBlockEnd::Done);
    for (const char* gone : {"table", "title", "Text1", "Text2", "From", "Next-Last", "Kadr", "Rl"})
        EXPECT_FALSE(b.doc.Blocks().exists(gone)) << gone;
    EXPECT_TRUE(b.doc.Blocks().exists("North"));
    EXPECT_TRUE(b.doc.Blocks().exists("Keyplan"));
    EXPECT_EQ(b.doc.PaperSpace().Count(), 2);
    EXPECT_EQ(b.doc.ModelSpace().Count(), 2);
    // delBlock leaves its selection set in the drawing, and a second run finds it there and still
    // ends Done.
    EXPECT_TRUE(b.doc.SelectionSets().exists("TEST_SS1"));
    EXPECT_TRUE(b.sink.boxes().empty());
    // Once more: nothing left to erase, the set made afresh.
    EXPECT_EQ(out::delBlock(b.doc, b.sink), out::DelBlockEnd::Done);
}

TEST(ProfileBlocks, aDefinitionTheDrawingWillNotDeleteEndsDelBlockWithOneMessage)
{
    Blocks b;
    ASSERT_EQ(b.cfgplot(), out::CfgplotEnd::Done);
    // "table" is used inside another definition: no selection reaches it.
    cad::Block holder = b.doc.Blocks().Add({0, 0, 0}, "Holder");
    (void)holder.InsertBlock({0, 0, 0}, "table", 1, 1, 1, 0);
    EXPECT_EQ(out::delBlock(b.doc, b.sink), out::DelBlockEnd::Refused);
    // The refusal raises exactly one box, the kRedefine text, and the block survives.
    EXPECT_EQ(b.sink.boxes(), std::vector<std::string>{out::kRedefine});
    EXPECT_TRUE(b.doc.Blocks().exists("table"));
}

TEST(ProfileBlocks, delRefErasesTheSheetIndexMarksAndDeletesItsSet)
{
    Blocks b;
    // delRef works on the layer name whatever its case: "Sheet-index" and "SHEET-INDEX" both go,
    // and no set-up is needed first.
    cad::Block ms = b.doc.ModelSpace();
    ms.AddText("1", {0, 0, 0}, 1).setLayer("Sheet-index");
    ms.AddLine({0, 0, 0}, {1, 1, 0}).setLayer("SHEET-INDEX");
    ms.AddCircle({0, 0, 0}, 1).setLayer("Sheet-index");
    ms.AddText("other", {0, 0, 0}, 1);
    out::delRef(b.doc);
    EXPECT_EQ(ms.Count(), 2 + 2); // the two sewer lines, the circle, the other text
    // Unlike delBlock, delRef deletes its selection set when done.
    EXPECT_FALSE(b.doc.SelectionSets().exists("TEST_SS1"));
}

TEST(ProfileBlocks, layerColoursFollowShownItemsAndColouredLineItems)
{
    Blocks b;
    // Both layers start at colour 1 so that any colour change made by layerColours shows.
    b.doc.Layers().Add("7").setColor(1);
    b.doc.Layers().Add("8").setColor(1);
    b.item(4).Color = 7; // not shown: its layer keeps colour 1
    b.item(4).Shown = 0;
    b.item(5).Color = 44;
    b.item(23).Color = 8; // a line item: coloured whatever its shown flag
    b.item(23).Shown = 0;
    b.item(24).Color = -1; // skipped
    b.item(25).Color = 0;  // a layer "0" that keeps its colour
    out::layerColours(b.doc, b.st.cfg);
    EXPECT_EQ(b.doc.Layers().Item("7").Color(), 1);
    // Layer "44" did not exist before; layerColours creates it from the shown item's colour.
    EXPECT_EQ(b.doc.Layers().Item("44").Color(), 44);
    EXPECT_EQ(b.doc.Layers().Item("8").Color(), 8);
    EXPECT_FALSE(b.doc.Layers().exists("-1"));
}

} // namespace
