// "SetDataBlock" clicked on the sample drawing after "Solve", the saved
// drawing read back with python3-ezdxf: the blocks at every line and
// manhole with their texts, the default definitions, a user's definition,
// a second run, Esc and the refusals; the texts of the blocks on lines
// entered by hand.
#include "annotate/result_blocks.h"
#include "annotate_fixture.h"
#include "model/rows.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_geometry.h"
#include "platform/cad/geometry/box.h"
#include "platform/cad/session.h"

namespace {

using annotatetest::having;
using annotatetest::Solved;
using testsupport::ViewEntries;

constexpr int kLines = 64;

int outlets(const model::Tables& t)
{
    int n = 0;
    for (std::int32_t i = 1; i <= t.nL; ++i)
        n += model::row(t.Links, i).Down == 0 ? 1 : 0;
    return n;
}

TEST(SetDataBlock, writesAPipeBlockPerLineAndAManholeBlockPerManhole)
{
    Solved d;
    d.doc.setActiveLayer(d.doc.Layers().Add("MINE"));
    cad::Database& db = d.doc.db();
    cad::DrawingIndex& index = d.doc.session().index;
    const cad::geom::Box before = index.bounds(db.modelBlock);
    d.click("Command48");
    EXPECT_TRUE(d.dialogs.messages.empty());
    // Each block reference is boxed as its pieces are, to the last bit, and
    // so are the extents the drawing zooms to, which the turned blocks and
    // their texts widen.
    const auto same = [](const cad::geom::Box& a, const cad::geom::Box& b) {
        return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
    };
    cad::EntityGeometry geometry(db, d.doc.session().regions);
    cad::geom::Box pieces;
    int inserts = 0;
    int boxedOtherwise = 0;
    for (const cad::RecId id : db.blocks[db.modelBlock].entities) {
        const cad::geom::Box truth = cad::extentsOf(geometry.pieces(id));
        cad::geom::include(pieces, truth);
        if (db.recs[id].kind == cad::dxf::Kind::Insert && !db.recs[id].erased) {
            ++inserts;
            boxedOtherwise += same(index.box(id), truth) ? 0 : 1;
        }
    }
    EXPECT_GE(inserts, 2 * kLines);
    EXPECT_EQ(boxedOtherwise, 0);
    const cad::geom::Box zoomed = index.bounds(db.modelBlock);
    EXPECT_TRUE(same(zoomed, pieces));
    EXPECT_TRUE(zoomed.minX < before.minX || zoomed.minY < before.minY || zoomed.maxX > before.maxX
                || zoomed.maxY > before.maxY);
    // The blocks go on "OUT-TEXT" and the definitions the click makes keep
    // layer 0, while the user's own layer is active again after it.
    EXPECT_EQ(d.doc.ActiveLayer().Name(), "MINE");
    const ViewEntries v = d.saved();
    const int ends = outlets(d.st.tables);
    ASSERT_GE(ends, 1);
    EXPECT_EQ(having(v, "insert", 1, "SW-Out").size(), static_cast<std::size_t>(kLines));
    // "MH-out" and "MH-OUT" name one definition.
    EXPECT_EQ(having(v, "insert", 1, "MH-OUT").size(), static_cast<std::size_t>(kLines + ends));
    EXPECT_EQ(having(v, "line", 1, "OUT-TEXT").size(), static_cast<std::size_t>(kLines + ends));
    EXPECT_EQ(having(v, "insert", 2, "OUT-TEXT").size(),
              static_cast<std::size_t>(2 * kLines + ends));
    // The default definitions, their tags, prompts and points.
    const std::vector<std::string> pipe{
        "block SW-Out",
        "  attdef QD Qdsign -1.5,2 1 0 0",
        "  attdef DIA Diameter -1.5,1 1 0 0",
        "  attdef LEN Len -1.5,-1 1 0 0",
        "  attdef SLOPE SLope -1.5,-2 1 0 0",
        "  attdef LATERAL LATERAL -1.5,-3 1 0 0",
        "  attdef PROF PRF -1.5,-4 1 0 0",
        "  attdef AREA2 AREA2 -1.5,-5 1 0 0",
        "  attdef P2 Pop2 -1.5,-6 1 0 0",
        "  line 0 256",
        "  line 0 256",
        "  line 0 256",
        "  line 0 256",
        "block MH-OUT",
        "  attdef MANHOLE Manhol 0.2,-1.5 1 0 0",
        "  attdef GR Gr 0.2,-2.5 1 0 0",
        "  attdef INV INV 0.2,-3.5 1 0 0",
        "  attdef DEPTH Depth 0.2,-4.5 1 0 0",
        "  line 0 256",
    };
    const auto at = std::find(v.entries.begin(), v.entries.end(), "block SW-Out");
    ASSERT_NE(at, v.entries.end());
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(pipe.size())), pipe);

    // Line 1's blocks hold its values.
    const model::SewerLine& l = model::row(d.st.tables.Lines, 1);
    const std::string first = having(v, "insert", 1, "SW-Out").front();
    EXPECT_NE(first.find("|DIA=D=" + std::to_string(static_cast<int>(l.Dia)) + "|"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("|LATERAL=" + l.Latral.str() + "|"), std::string::npos) << first;
    EXPECT_NE(first.find("QD=QD="), std::string::npos) << first;
    const auto manholes = having(v, "insert", 1, "MH-OUT");
    ASSERT_FALSE(manholes.empty());
    const std::string manhole = manholes.front();
    EXPECT_EQ(manhole.find("MANHOLE=M=" + l.From.str() + "|"), manhole.find("MANHOLE=")) << manhole;

    const auto log = d.logLines();
    const std::vector<std::string> opening{
        "----------------------Set Block ------------------------------",
        ">>> Edit the SW-Out block in a CAD program to change its layout >>>",
        ">>> Ereas each Attrib or Change Color/layer/Height/Witdh...>>>",
        "--------------------------------------------------------------",
        "Active Document =sample.dxf",
        "Set Block data to plan",
    };
    const auto start = std::find(log.begin(), log.end(), opening.front());
    ASSERT_NE(start, log.end());
    EXPECT_EQ(std::vector<std::string>(start, start + 6), opening);
    EXPECT_EQ(log.back(), "Set Data Block...");
    EXPECT_EQ(d.panel.StatusPane(), "Out;block");
}

TEST(SetDataBlock, aUsersDefinitionGetsEveryTagItKnows)
{
    Solved d;
    cad::Block user = d.doc.Blocks().Add({0, 0, 0}, "SW-Out");
    for (const char* tag : {"QM", "TAREA2", "P1", "PT1", "PT2", "NOTE"})
        (void)user.AddAttribute(1, 0, tag, {0, 0, 0}, tag, "");
    d.click("Command48");
    const ViewEntries v = d.saved();
    // The tags are matched at the first block only: every later one gets
    // its texts by the same places.
    const auto blocks = having(v, "insert", 1, "SW-Out");
    ASSERT_EQ(blocks.size(), static_cast<std::size_t>(kLines));
    for (std::string block : blocks) {
        std::replace(block.begin(), block.end(), '|', ' ');
        for (const char* text : {"QM=QM=", "TAREA2=AT=", "P1=P1=", "PT1=D2=", "PT2=PT1=", "NOTE="})
            EXPECT_NE(block.find(std::string(" ") + text), std::string::npos) << text << block;
    }
    EXPECT_EQ(having(v, "attdef", 1, "DIA").size(), 0U)
        << "no default attribute added to the user's block";
    EXPECT_EQ(having(v, "block", 1, "MH-OUT").size(), 1U);
}

TEST(SetDataBlock, aSecondRunLeavesOneSetAndTheTextsOnTheLayer)
{
    Solved d;
    cad::Entity note = d.doc.ModelSpace().AddText("note", {0, 0, 0}, 1);
    note.setLayer("OUT-TEXT");
    d.click("Command48");
    const ViewEntries first = d.saved("first.dxf");
    // The runs after the first make their blocks in the room the blocks
    // they erase leave; every block and text stays as the first run made it.
    d.click("Command48");
    d.click("Command48");
    const ViewEntries v = d.saved();
    EXPECT_EQ(v.entries, first.entries);
    EXPECT_EQ(having(v, "insert", 1, "SW-Out").size(), static_cast<std::size_t>(kLines));
    EXPECT_EQ(having(v, "insert", 1, "MH-OUT").size(),
              static_cast<std::size_t>(kLines + outlets(d.st.tables)));
    EXPECT_EQ(having(v, "text", 2, "note").size(), 1U);
}

// Esc right after a pipe block stops without "Cancel"; after a manhole
// block with it.
TEST(SetDataBlock, escStopsItAfterTheNextBlock)
{
    const struct {
        int read;
        bool cancelLogged;
        std::size_t manholes;
    } cases[] = {{1, false, 0}, {2, true, 1}};
    for (const auto& c : cases) {
        Solved d;
        testsupport::ScriptedKeyboard keyboard;
        keyboard.escAtRead = c.read;
        d.st.keyboard = &keyboard;
        d.st.progressInterval = {};
        d.click("Command48");
        const ViewEntries v = d.saved();
        const auto pipes = having(v, "insert", 1, "SW-Out");
        ASSERT_EQ(pipes.size(), 1U) << c.read;
        EXPECT_EQ(having(v, "insert", 1, "MH-OUT").size(), c.manholes) << c.read;
        EXPECT_EQ(d.panel.StatusPane(), "Ready");
        EXPECT_EQ(d.panel.PBar(), 0);
        EXPECT_EQ(d.logged("Cancel"), c.cancelLogged) << c.read;
        EXPECT_FALSE(d.logged("Set Data Block..."));
    }
}

// Nothing is erased when the tables cannot be written.
TEST(SetDataBlock, isRefusedWithoutDesignOrDrawingEntities)
{
    for (const bool workbook : {false, true}) {
        Solved d;
        d.click("Command48");
        if (workbook)
            d.st.run.ExcelNet = -1;
        else
            d.st.run.Solved = 0;
        d.dialogs.messages.clear();
        d.click("Command48");
        ASSERT_EQ(d.dialogs.messages.size(), 1U);
        EXPECT_EQ(d.dialogs.messages.front(),
                  workbook ? "SetDataBlock: the lines have no drawing entities (network read "
                             "from a workbook)"
                           : "SetDataBlock: no design results to write. Please Solve first");
        EXPECT_EQ(having(d.saved(), "insert", 1, "SW-Out").size(),
                  static_cast<std::size_t>(kLines));
    }
}

TEST(ResultTexts, levelsAreRoundedToHundredthsAndSlopesShownPerMille)
{
    model::Tables t;
    model::sizeForCapture(t, 1, 1);
    t.nL = 1;
    t.Sheets.resize(3);
    t.Sheets[2].SheetNo = 7;
    model::SewerLine& l = t.Lines[1];
    l.Dia = 200;
    l.Slope = 0.0045F;
    l.Length = 35.25F;
    l.GrUp = 101.456F;
    l.InvUp = 12.3F;
    l.GrDown = 14.3F;
    l.InvDown = 12.3F;
    l.From = "MH1";
    l.Latral = "Main";
    t.Calc[1].Sheet = 2;
    t.Calc[1].Pop1Tot = 120.4F;
    t.Calc[1].Pop2Tot = 80.6F;
    std::map<std::string, std::string> pipe;
    for (std::size_t k = 0; k < std::size(annotate::kPipeTags); ++k)
        pipe[std::string(annotate::kPipeTags[k])] = annotate::pipeText(t, 1, k);
    EXPECT_EQ(pipe["DIA"], "D=200");
    EXPECT_EQ(pipe["SLOPE"], "S=4.5");
    EXPECT_EQ(pipe["LEN"], "L=35.2");
    EXPECT_EQ(pipe["PROF"], "PRF=7");
    EXPECT_EQ(pipe["PT2"], "PT1=120");
    EXPECT_EQ(pipe["PT1"], "D2=81");
    EXPECT_EQ(pipe["LATERAL"], l.Latral.str());
    EXPECT_EQ(pipe["LATERAL"].size(), 40U);
    std::map<std::string, std::string> start;
    std::map<std::string, std::string> end;
    for (std::size_t k = 0; k < std::size(annotate::kManholeTags); ++k) {
        start[std::string(annotate::kManholeTags[k])] = annotate::manholeText(l, false, k);
        end[std::string(annotate::kManholeTags[k])] = annotate::manholeText(l, true, k);
    }
    EXPECT_EQ(start["MANHOLE"], "M=MH1                 ");
    EXPECT_EQ(start["GR"], "G=101.46");
    EXPECT_EQ(start["INV"], "I=12.3");
    EXPECT_EQ(end["DEPTH"], "H=2");
}

} // namespace
