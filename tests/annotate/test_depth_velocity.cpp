// " Depth-Velocity" clicked on the sample drawing after "Solve", the saved
// drawing read back with python3-ezdxf: an arrow and a manhole block per
// line on "direct", coloured with the line by the line's own row of the
// tables; earlier direction blocks replaced; a LINE of no row left alone.
#include "annotate/colour_bands.h"
#include "annotate_fixture.h"
#include "model/rows.h"
#include "platform/cad/document.h"
#include "platform/cad/selection.h"

namespace {

using annotatetest::having;
using annotatetest::Solved;
using testsupport::ViewEntries;

constexpr std::size_t kLines = 64;

TEST(DepthVelocity, drawsAndColoursTheBlocksOfEveryLineFromItsRow)
{
    Solved d;
    // Blocks of an earlier run, of "Direct" or the user's, on any layer.
    d.click("Command38");
    // The drawing lacked "swd": the drawing's message, then it is defined.
    ASSERT_EQ(d.dialogs.messages.size(), 1U);
    EXPECT_NE(d.dialogs.messages.front().find("swd"), std::string::npos);
    d.doc.ModelSpace().InsertBlock({0, 0, 0}, "SWD", 1, 1, 1, 0).setLayer("0");
    d.doc.ModelSpace().InsertBlock({0, 0, 0}, "mhb", 1, 1, 1, 0).setLayer("direct");
    d.dialogs.messages.clear();
    d.click("Command38");
    EXPECT_TRUE(d.dialogs.messages.empty());
    const ViewEntries v = d.saved();
    EXPECT_EQ(having(v, "insert", 1, "swd").size(), kLines);
    EXPECT_EQ(having(v, "insert", 1, "MHB").size(), kLines);
    EXPECT_EQ(having(v, "insert", 2, "direct").size(), 2 * kLines);
    EXPECT_EQ(having(v, "block", 1, "swd").size(), 1U);
    const model::Tables& t = d.st.tables;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        EXPECT_EQ(model::row(t.Ent, i).Color(), annotate::velocityColour(model::row(t.Calc, i).Vd))
            << i;
    }
    // The colours of the saved inserts are those of the bands.
    for (const std::string& e : having(v, "insert", 2, "direct")) {
        const int colour = std::stoi(ViewEntries::word(e, 3));
        EXPECT_TRUE(colour >= 1 && colour <= 7) << e;
    }
    const auto log = d.logLines();
    EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
              (std::vector<std::string>{"Set color Manhole Block by depth ", "MHB Color set..."}));
}

// A LINE drawn after "Get Data" is no row's: it gets no blocks and keeps
// its colour, and the log counts it.
TEST(DepthVelocity, aLineOfNoRowKeepsItsColourAndGetsNoBlocks)
{
    Solved d;
    cad::Entity extra = d.doc.ModelSpace().AddLine({0, 0, 0}, {10, 0, 0});
    extra.setLayer(d.panel.LayCombo());
    extra.setColor(42);
    d.click("Command38");
    EXPECT_EQ(extra.Color(), 42);
    const ViewEntries v = d.saved();
    EXPECT_EQ(having(v, "insert", 1, "swd").size(), kLines);
    EXPECT_TRUE(d.logged("LINEs that are no line of the tables (no blocks drawn): 1"));
}

TEST(DepthVelocity, theManholeBlockTakesTheDepthAtTheLinesUpperEnd)
{
    Solved d;
    model::SewerLine& l = model::row(d.st.tables.Lines, 1);
    l.GrUp = 110;
    l.InvUp = 103;
    d.click("Command38");
    const cad::Point s = model::row(d.st.tables.Ent, 1).StartPoint();
    cad::SelectionSet set = d.doc.SelectionSets().Add("probe");
    set.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "MHB"}});
    int found = 0;
    for (const cad::Entity& e : set.items()) {
        if (e.InsertionPoint() == s) {
            EXPECT_EQ(e.Color(), 7);
            ++found;
        }
    }
    EXPECT_EQ(found, 1);
}

} // namespace
