// The profile window's output on the solved sample drawing: "Draw In Acad",
// "Draw" and "Draw All" with scripted picks, "Close", "Plan", the DXF export
// of one and of every sheet, the block commands on the window's drawing and
// the write-back read by the next "Get Data". Saved drawings and DXF files
// are read with python3-ezdxf (check_output.py).
#include "cad/command_sink.h"
#include "cad/drawing_findings.h"
#include "edit_fixture.h"
#include "model/rows.h"
#include "platform/cad/view.h"
#include "profile/draw/drawn_sheets.h"
#include "profile/editor/output.h"
#include "profile/output/messages.h"
#include "support/ezdxf_check.h"
#include "support/picks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

namespace out = profile::output;
using profile::editor::ProfileOutput;
using profile::editor::WindowState;

struct OutputSample : testsupport::EditorSample {
    testsupport::ScriptedPicks picks;
    std::unique_ptr<ProfileOutput> output;
    std::vector<double> drawnAt; // InsPt.y of each drawing into the drawing
    std::vector<double> filedAt; // DxfOrgY of each drawing into a file

    OutputSample()
    {
        host.setPickSource(&picks);
        open();
        output = std::make_unique<ProfileOutput>(*ed);
        // Every run into the drawing or a file draws the axis lines; note where.
        ed->steps.vline = [this, axis = ed->steps.vline](profile::Run& r) {
            if (r.ps.DrawMode >= profile::kCadEntities
                && (drawnAt.empty() || drawnAt.back() != r.ps.InsPt.y))
                drawnAt.push_back(r.ps.InsPt.y);
            if (r.ps.DrawMode == profile::kDxfFile
                && (filedAt.empty() || filedAt.back() != r.st.run.DxfOrgY))
                filedAt.push_back(r.st.run.DxfOrgY);
            axis(r);
        };
    }

    std::string check(const std::vector<std::string>& args)
    {
        return testsupport::pythonScript("tests/profile/editor/check_output.py", args);
    }

    std::filesystem::path file(const std::string& name) { return folder() / name; }

    // Only the first n sheets in the sheet list.
    void sheets(std::size_t n)
    {
        ASSERT_GE(ed->c.Combo1.items.size(), n);
        ed->c.Combo1.items.resize(n);
    }

    // The drawing saved as `name` and opened again, "Start" and "Get Data"
    // clicked: the line read back whose upstream manhole is `from`.
    const model::SewerLine* readBack(const std::string& name, const std::string& from)
    {
        const auto saved = folder() / name;
        doc.SaveAs(saved);
        host.Documents().Close(doc);
        host.Documents().Open(saved);
        click("Command10");
        click("Command16");
        const model::Tables& t = st.tables;
        for (std::int32_t i = 1; i <= t.nL; ++i)
            if (model::row(t.Lines, i).From.trimmed() == from)
                return &model::row(t.Lines, i);
        return nullptr;
    }

    bool asked(const std::string& q) const
    {
        return std::find(dialogs.questions.begin(), dialogs.questions.end(), q)
               != dialogs.questions.end();
    }
};

// Opening the panel switched the sheet to the data-table profile unasked.
TEST(ProfileOutput, drawInAcadColoursTheLayersAndArmsTheDrawingOnlyWithAPoint)
{
    OutputSample s;
    ASSERT_EQ(s.ed->ps.ProfType, 1.0);
    s.output->Command21_Click();
    EXPECT_TRUE(s.output->c.Frame6);
    EXPECT_EQ(s.doc.Layers().Item("5").Color(), 23);
    EXPECT_EQ(s.doc.ActiveLayer().Name(), "5");
    EXPECT_EQ(s.doc.Layers().Item("50").Color(), 50); // item 19, shown
    EXPECT_EQ(s.ed->ps.DrawMode, profile::kCadEntities);
    EXPECT_EQ(s.ed->ps.ProfType, 1.0);
    // No point was picked yet: the next redraw goes to the screen.
    const std::int32_t paper = s.doc.PaperSpace().Count();
    s.ed->setCombo1(1);
    EXPECT_EQ(s.doc.PaperSpace().Count(), paper);
    EXPECT_EQ(s.ed->ps.DrawMode, profile::kScreen);
}

// "Draw" without a pick raised the next sheet by 80 only, onto the sheet
// drawn before (sheets are some 700 high).
TEST(ProfileOutput, drawPicksOnceThenDrawsEachSheetAboveTheOneBefore)
{
    OutputSample s;
    s.picks.answers = {cad::Point{100, 200, 0}};
    s.output->Option6_Click(); // "Line-Text"
    EXPECT_FALSE(s.output->c.Check2Enabled);
    s.output->Command37_Click();
    EXPECT_EQ(s.picks.prompts, std::vector<std::string>{out::kPickPrompt});
    EXPECT_GT(s.doc.PaperSpace().Count(), 0);
    EXPECT_EQ(s.ed->ps.DrawMode, profile::kScreen);
    EXPECT_EQ(s.output->c.windowState, WindowState::Maximised);
    EXPECT_EQ(s.doc.ActiveSpace(), 0);
    s.output->c.Check3 = 0;
    s.output->Command37_Click();
    EXPECT_EQ(s.picks.prompts.size(), 1U);
    const double least = 200 + 600 + s.st.run.PlanH;
    EXPECT_EQ(s.drawnAt, (std::vector<double>{200, least}));
    EXPECT_GE(s.ed->ps.InsPt.y, least);
    EXPECT_TRUE(s.dialogs.messages.empty());
}

// "Draw" and "Draw All" waited for a point picked in the drawing window with
// nothing in the main window saying so.
TEST(ProfileOutput, whileAPointIsAwaitedTheStatusBarAndTheLogSayWhereToPickIt)
{
    struct Case {
        const char* what;
        void (ProfileOutput::*command)();
        std::deque<std::optional<cad::Point>> answers;
        std::vector<bool> retry; // the answers to "Please Enter Insertion Point"
        std::size_t picks;
    };
    const Case cases[] = {
        {"Draw, cancelled once",
         &ProfileOutput::Command37_Click,
         {std::nullopt, cad::Point{0, 0, 0}},
         {true},
         2},
        {"Draw, cancelled", &ProfileOutput::Command37_Click, {}, {false}, 1},
        {"Draw All", &ProfileOutput::Command44_Click, {cad::Point{0, 0, 0}}, {}, 1},
        {"Draw All, cancelled", &ProfileOutput::Command44_Click, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutputSample s;
        s.sheets(2);
        s.picks.answers = c.answers;
        for (const bool r : c.retry)
            s.dialogs.answers.push_back(r);
        std::vector<std::pair<std::string, std::string>> shown; // status, last log line
        s.picks.waiting = [&] {
            shown.emplace_back(s.panel.StatusPane(), s.panel.logLines().back());
        };
        (s.output.get()->*c.command)();
        ASSERT_EQ(shown.size(), c.picks);
        for (const auto& [status, log] : shown) {
            EXPECT_EQ(status, out::kPickStatus);
            EXPECT_EQ(log, out::kPickWhere);
        }
        EXPECT_NE(s.panel.StatusPane(), out::kPickStatus);
    }
}

TEST(ProfileOutput, aCancelledPickAsksForThePointAndCancelEndsOnTheScreen)
{
    OutputSample s;
    s.output->c.Check3 = 0; // no point yet: asked all the same
    s.picks.answers = {std::nullopt, cad::Point{0, 0, 0}};
    s.dialogs.answers = {true};
    s.output->Command37_Click();
    EXPECT_EQ(s.picks.prompts.size(), 2U);
    EXPECT_EQ(s.dialogs.questions, std::vector<std::string>{out::kEnterInsertion});
    EXPECT_EQ(s.drawnAt, std::vector<double>{0});

    OutputSample c;
    c.output->Command37_Click(); // cancelled, then Cancel
    EXPECT_EQ(c.dialogs.questions, std::vector<std::string>{out::kEnterInsertion});
    EXPECT_EQ(c.ed->ps.DrawMode, profile::kScreen);
    EXPECT_EQ(c.output->c.windowState, WindowState::Minimised);
    EXPECT_FALSE(c.output->c.Frame15);
    EXPECT_TRUE(c.drawnAt.empty());
}

TEST(ProfileOutput, withoutAConnectionDrawAsksForOne)
{
    OutputSample s;
    s.st.cad.doc = nullptr;
    s.st.cad.acad = nullptr;
    s.output->Command37_Click();
    EXPECT_EQ(s.dialogs.messages, std::vector<std::string>{out::kNoConnection});
    s.output->Command44_Click();
    EXPECT_EQ(s.dialogs.messages.size(), 2U);
}

// The sheets stand at least 600 and the plan height apart, as far as they
// reach drawn as lines and texts and 100 more (sheets of two strips are
// some 700 high), whether they go in as lines and texts or as blocks: the
// Line-Text sheets stood 43 mm lower than the Block-Attrib ones at one point.
// The window shows the sheet it showed before.
TEST(ProfileOutput, drawAllPutsEverySheetIntoLayoutProfileAtLeast620Apart)
{
    std::vector<double> lineText;
    for (const bool blocks : {false, true}) {
        OutputSample s;
        s.sheets(3);
        s.st.run.PlanH = 20;
        s.ed->c.Check5 = 0;
        if (!blocks)
            s.output->Option6_Click();
        s.picks.answers = {cad::Point{50, 1000, 0}};
        s.output->Command44_Click();
        ASSERT_EQ(s.drawnAt.size(), 3U);
        const double rise = s.drawnAt[0] - 1000;
        EXPECT_GT(rise, 620 + 100);
        EXPECT_EQ(s.drawnAt, (std::vector<double>{1000 + rise, 1000 + 2 * rise, 1000 + 3 * rise}));
        if (blocks) {
            EXPECT_EQ(s.drawnAt, lineText);
        }
        lineText = s.drawnAt;
        EXPECT_EQ(s.ed->c.Combo1.ListIndex, 0);
    }
    OutputSample s;
    s.sheets(3);
    s.st.run.PlanH = 20;
    s.ed->c.Check5 = 0;
    s.picks.answers = {cad::Point{50, 1000, 0}};
    s.output->Command44_Click();
    EXPECT_GT(s.ed->ps.InsPt.y, 1000 + 3 * 700); // the last sheet's place
    EXPECT_EQ(s.ed->ps.DrawMode, profile::kScreen);
    EXPECT_EQ(s.doc.ActiveLayout().Name(), "Profile");
    EXPECT_TRUE(s.dialogs.messages.empty());
    // Its end is logged and the status cleared (it was left at "Erase Prf").
    EXPECT_EQ(s.panel.logLines().back(), "Draw All: 3 sheets drawn in layout Profile");
    EXPECT_EQ(s.panel.StatusPane(), "Ready");
    // The block target defined the profile blocks it inserts.
    EXPECT_TRUE(s.doc.Blocks().exists("Rl"));
    const std::int32_t drawn = s.doc.PaperSpace().Count();
    const auto saved = s.folder() / "drawall.dxf";
    s.doc.SaveAs(saved);
    const std::string layout = s.check({"layout", saved.string(), "Profile"});
    EXPECT_NE(layout.find("entities " + std::to_string(drawn) + "\n"), std::string::npos) << layout;
    EXPECT_NE(layout.find("layer 50 50\n"), std::string::npos) << layout;

    // "Close" returns to model space, but not for a workbook network.
    s.output->Command38_Click();
    EXPECT_FALSE(s.output->c.Frame6);
    EXPECT_EQ(s.doc.ActiveSpace(), 1);
    s.doc.setActiveSpace(0);
    s.st.run.ExcelNet = -1;
    s.output->Command38_Click();
    EXPECT_EQ(s.doc.ActiveSpace(), 0);
}

// What the layout "Profile" holds, read with python3-ezdxf from the drawing
// saved: every entity by kind, layer, place and text.
std::string profileLayout(OutputSample& s, const std::string& name)
{
    const auto saved = s.folder() / name;
    s.doc.SaveAs(saved);
    return s.check({"contents", saved.string(), "Profile"});
}

// A second "Draw All" at the same point erased the blocks of the first but
// kept its lines and exploded texts: two sheets over each other (46,644
// texts against 20,760 of one run on a network of 1,000 lines).
TEST(ProfileOutput, drawAllTwiceAtOnePointLeavesOneSetOfSheetsInEachMode)
{
    struct Mode {
        const char* name;
        bool lineText;
        bool exploded;
    };
    const Mode modes[] = {{"Line-Text", true, false},
                          {"Block-Attrib exploded", false, true},
                          {"Block-Attrib", false, false}};
    auto drawAll = [](OutputSample& s, const Mode& m) {
        if (m.lineText)
            s.output->Option6_Click();
        else
            s.output->Option7_Click();
        s.ed->draw.check2 = m.exploded;
        s.picks.answers = {cad::Point{0, 0, 0}};
        s.output->Command44_Click();
        EXPECT_TRUE(s.dialogs.messages.empty()) << m.name;
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        OutputSample once;
        once.sheets(2);
        drawAll(once, m);
        const std::string one = profileLayout(once, "once.dxf");
        ASSERT_GT(std::count(one.begin(), one.end(), '\n'), 500) << one.substr(0, 400);

        OutputSample twice;
        twice.sheets(2);
        drawAll(twice, m);
        drawAll(twice, m);
        EXPECT_EQ(profileLayout(twice, "twice.dxf"), one);

        // after a run in another mode, as the issue met it
        OutputSample other;
        other.sheets(2);
        drawAll(other, modes[(&m - modes + 1) % 3]);
        drawAll(other, m);
        EXPECT_EQ(profileLayout(other, "other.dxf"), one);
    }
}

// "Draw" keeps the sheets drawn before; one given a point where an earlier
// sheet stood was drawn over it.
TEST(ProfileOutput, drawAtAPointWhereASheetStandsPutsTheNewOneClearAboveIt)
{
    OutputSample s;
    s.sheets(2);
    s.picks.answers = {cad::Point{0, 0, 0}};
    s.output->Command37_Click();
    const std::int32_t first = s.doc.PaperSpace().Count();
    s.ed->setCombo1(1);
    s.picks.answers = {cad::Point{100, 200, 0}}; // over the first sheet
    s.output->Command37_Click();
    EXPECT_TRUE(s.dialogs.messages.empty());
    const auto entities = s.doc.PaperSpace().entities();
    const cad::geom::Box lower =
        profile::boxOf(std::vector<cad::Entity>(entities.begin(), entities.begin() + first));
    const cad::geom::Box upper =
        profile::boxOf(std::vector<cad::Entity>(entities.begin() + first, entities.end()));
    // the gap between sheets, no more
    EXPECT_NEAR(upper.minY, lower.maxY + profile::kSheetGap, 1e-6);
    EXPECT_EQ(s.ed->ps.InsPt.x, 100);
    EXPECT_GT(s.ed->ps.InsPt.y, 200 + 500);
    const std::string moved = s.panel.logLines().back();
    EXPECT_EQ(moved.rfind("Draw: the sheet stands ", 0), 0U) << moved;

    // Both sheets stand whole and apart in the saved drawing.
    const auto handles = s.folder() / "sheets.txt";
    {
        std::ofstream out(handles);
        for (std::size_t k = 0; k < entities.size(); ++k)
            out << entities[k].Handle() << (k + 1 == static_cast<std::size_t>(first) ? '\n' : ' ');
    }
    const auto saved = s.folder() / "two.dxf";
    s.doc.SaveAs(saved);
    const std::string sheets = testsupport::pythonScript(
        "tests/profile/editor/check_sheets.py", {saved.string(), handles.string(), "1", "1"});
    EXPECT_EQ(sheets.find("overlap"), std::string::npos) << sheets;
    EXPECT_NE(sheets.find("sheet 1 "), std::string::npos) << sheets;
}

TEST(ProfileOutput, aCancelledDrawAllPickLeavesTheProfileBlocksAndMarks)
{
    OutputSample s;
    cad::CommandSink sink(s.st);
    profile::editor::cfgplot(*s.ed, sink);
    (void)s.doc.PaperSpace().InsertBlock({0, 0, 0}, "Kadr", 1, 1, 1, 0);
    s.doc.ModelSpace().AddText("1", {0, 0, 0}, 1).setLayer("SHEET-index");
    const std::int32_t model = s.doc.ModelSpace().Count();
    s.output->Command44_Click();
    EXPECT_TRUE(s.doc.Blocks().exists("Kadr"));
    EXPECT_EQ(s.doc.ModelSpace().Count(), model);
    EXPECT_TRUE(s.dialogs.messages.empty());
    EXPECT_TRUE(s.drawnAt.empty());
}

// The profile DXF file was stretched 10 : 1 sideways (x and text heights ten
// times those of the drawing, y not), so that its row labels, 40 high,
// overprinted each other in rows 10 apart; and every line of a drawing item
// holding the text style "ROMANS" named it as a linetype the file lacked,
// which the reader had to mend. The file now holds the sheet as "Draw"
// puts it into paper space, moved to the file's origin.
TEST(ProfileOutput, theDxfFileHoldsTheSheetInProportionAsTheDrawingDoes)
{
    OutputSample s;
    s.ed->c.Check5 = 0;
    // the window shows the data table, as "Draw" draws it
    std::vector<testsupport::Request> calls;
    profile::editor::EditPanel keys(*s.ed, std::make_unique<testsupport::RecordedRedesign>(calls));
    (void)keys.prof1_KeyDown('T', profile::editor::kAlt);
    ASSERT_EQ(s.ed->ps.ProfType, 2.0);
    s.picks.answers = {cad::Point{30, 40, 0}};
    s.output->Option6_Click();
    s.output->Command37_Click();
    const auto drawing = s.folder() / "drawn.dxf";
    s.doc.SaveAs(drawing);

    s.st.run.DxfOrgX = 5;
    s.st.run.DxfOrgY = 7;
    const auto dxf = s.file("one.dxf");
    s.dialogs.files = {dxf.string()};
    s.output->Command15_Click();
    EXPECT_EQ(s.dialogs.fileQuestions,
              std::vector<std::string>{"save Save DXF|DXF File (*.dxf)|To-DXF"});
    EXPECT_EQ(s.ed->ps.DrawMode, profile::kScreen);
    const std::string frame = s.check({"frame", dxf.string()});
    EXPECT_EQ(frame.rfind("entities ", 0), 0U) << frame;
    EXPECT_EQ(frame.substr(frame.find('\n') + 1), "repairs 0\n");

    std::istringstream same(
        s.check({"compare", drawing.string(), "Layout1", dxf.string(), "30", "40", "5", "7"}));
    std::string word;
    std::size_t paper = 0, file = 0;
    same >> word >> paper >> file;
    EXPECT_GT(paper, 100U);
    EXPECT_EQ(file, paper) << "lines";
    same >> word >> paper >> file;
    EXPECT_GT(paper, 100U);
    EXPECT_EQ(file, paper) << "texts";
    double drawn = 0, written = 0;
    same >> word >> drawn >> written;
    EXPECT_NEAR(written / drawn, 1, 0.01) << "width : height";
    same >> word;
    EXPECT_EQ(word, "ok") << same.str();

    const std::string rows = s.check({"rows", dxf.string()});
    EXPECT_EQ(rows.rfind("rows ", 0), 0U) << "no data-table text taller than its row: " << rows;
    EXPECT_GT(std::stoi(rows.substr(5)), 100);
}

// A manhole name holding U+1F6BD was written as "\U+1F6BD", which readers
// take as "ὫD": the profile DXF of such a drawing held altered texts. The
// name now comes through the drawing's DXF, "Get Data" and the profile DXF
// whole, as an independent reader reads it.
TEST(ProfileOutput, aNameBeyondU_FFFFComesThroughTheDrawingAndTheProfileDxfWhole)
{
    const std::string wc = "\U0001F6BD";
    const auto drawing = testsupport::scratchDir() / "wc.dxf";
    {
        cad::Application app;
        cad::Document& doc =
            app.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
        for (cad::Entity e : doc.ModelSpace().entities()) {
            auto sewer = e.GetXData("SEWER");
            if (!sewer || sewer->size() <= 2)
                continue;
            for (const std::size_t item : {1U, 2U})
                (*sewer)[item] = cad::xText(1000, wc + model::trimBlanks((*sewer)[item].text()));
            e.SetXData(*sewer);
        }
        doc.SaveAs(drawing);
    }
    testsupport::EditorSample s(drawing);
    ASSERT_EQ(model::row(s.st.tables.Lines, 1).From.trimmed().rfind(wc, 0), 0U);
    s.open();
    ProfileOutput output(*s.ed);
    const auto dxf = s.folder() / "wc-profile.dxf";
    s.dialogs.files = {dxf.string()};
    output.Command15_Click();

    std::ifstream in(dxf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find(R"(\U+D83D\U+DEBD)"), std::string::npos);
    EXPECT_EQ(bytes.find("1F6BD"), std::string::npos);
    const std::string dump = testsupport::ezdxf("dump", dxf);
    EXPECT_NE(dump.find("\"text\": \"" + wc), std::string::npos) << "a name as a text of its own";
    EXPECT_EQ(dump.find("\\U+"), std::string::npos) << "every escape read as a character";
}

// A drawing of 2007 or later holding a manhole name with a byte that is no
// UTF-8 ("Caf\xE9-12", left by a program writing the drawing's code page):
// nothing was said on opening, and in the profile DXF the byte swallowed
// the two characters after it ("Caf\U+9B712"). The drawing is named on
// opening, the byte is read alone as its code page has it, and the name
// comes through "Get Data", "Solve" and the profile DXF whole.
TEST(ProfileOutput, aNameWithAByteThatIsNoUtf8IsNamedOnOpeningAndComesThroughTheProfileDxfWhole)
{
    const auto drawing = testsupport::scratchDir() / "cafe.dxf";
    {
        std::string bytes =
            testsupport::readFile(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
        const auto replace = [&](const std::string& from, const std::string& to) {
            ASSERT_NE(bytes.find(from), std::string::npos) << from;
            for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at))
                bytes.replace(at, from.size(), to);
        };
        replace("\nAC1015\n", "\nAC1027\n");
        replace("\n1000\nC6\n", "\n1000\nCaf\xE9-12\n"); // the manhole of lines 65 and 66
        std::ofstream(drawing, std::ios::binary) << bytes;
    }
    {
        testsupport::Program program;
        cad::logFindingsOnOpen(program.st, program.host);
        program.host.Documents().Open(drawing);
        for (const char* handle : {"65", "66"})
            EXPECT_TRUE(program.logged("  Note - handle " + std::string(handle)
                                       + ": text \"Café-12\" (group code 1000) holds byte E9, "
                                         "which is no UTF-8: read as \"é\" (code page ANSI_1252)"))
                << program.panel.LogBox();
    }
    testsupport::EditorSample s(drawing);
    const model::Tables& t = s.st.tables;
    std::int32_t named = 0;
    for (std::int32_t i = 1; i <= t.nL; ++i)
        named += model::row(t.Lines, i).From.trimmed() == "Café-12" ? 1 : 0;
    EXPECT_EQ(named, 1);
    s.open();
    ProfileOutput output(*s.ed);
    const auto dxf = s.folder() / "cafe-profile.dxf";
    s.dialogs.files = {dxf.string()};
    output.Command15_Click();

    const std::string bytes = testsupport::readFile(dxf);
    EXPECT_NE(bytes.find("\nCaf\xE9-12"), std::string::npos) << "é in the file's code page";
    EXPECT_EQ(bytes.find("\\U+"), std::string::npos);
    const std::string dump = testsupport::ezdxf("dump", dxf);
    EXPECT_NE(dump.find("\"text\": \"Café-12\""), std::string::npos) << dump;
}

TEST(ProfileOutput, anExistingFileStaysOnNoAndACancelledDialogWritesNothing)
{
    OutputSample s;
    const auto dxf = s.file("old.dxf");
    std::ofstream(dxf) << "old";
    s.dialogs.files = {dxf.string(), ""};
    s.output->Command15_Click();
    EXPECT_EQ(s.dialogs.questions, std::vector<std::string>{out::kOverwrite});
    std::ifstream in(dxf);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    s.output->Command40_Click();
    EXPECT_EQ(s.dialogs.messages, std::vector<std::string>{out::kDxfCancelled});
    EXPECT_EQ(s.ed->ps.DrawMode, profile::kScreen);
    EXPECT_EQ(s.st.run.DxfOrgY, 0);
}

TEST(ProfileOutput, aFileThatCannotBeWrittenEndsTheExportWithOneMessage)
{
    OutputSample s;
    s.dialogs.files = {"/dev/full"};
    s.dialogs.answers = {true}; // " Overwrite ?"
    s.output->Command40_Click();
    ASSERT_EQ(s.dialogs.messages.size(), 1U);
    EXPECT_NE(s.dialogs.messages[0].find("/dev/full"), std::string::npos);
    EXPECT_EQ(s.ed->ps.DrawMode, profile::kScreen);
    EXPECT_EQ(s.st.run.DxfOrgY, 0);
}

TEST(ProfileOutput, everySheetTheShownOneIncludedGoesIntoTheFileOnce800Apart)
{
    OutputSample s;
    s.sheets(3);
    std::vector<std::string> counts;
    for (int k = 0; k < 3; ++k) {
        s.ed->setCombo1(k);
        const auto one = s.file("sheet" + std::to_string(k) + ".dxf");
        s.dialogs.files = {one.string()};
        s.output->Command15_Click();
        std::istringstream frame(s.check({"frame", one.string()}));
        std::string word;
        int n = 0;
        frame >> word >> n;
        counts.push_back(std::to_string(n));
    }
    // Sheet 2 is shown as the export begins.
    const auto all = s.file("all.dxf");
    s.dialogs.files = {all.string()};
    s.filedAt.clear();
    s.output->Command40_Click();
    EXPECT_EQ(s.filedAt, (std::vector<double>{0, 800, 1600, 2400})); // measured, then written
    EXPECT_EQ(s.st.run.DxfOrgY, 0);
    EXPECT_EQ(s.ed->ps.DrawMode, profile::kScreen);
    const int total = std::stoi(counts[0]) + std::stoi(counts[1]) + std::stoi(counts[2]);
    EXPECT_EQ(s.check({"frame", all.string(), "800", "800", "3"}),
              "entities " + std::to_string(total) + "\nrepairs 0\nsheet " + counts[0] + "\nsheet "
                  + counts[1] + "\nsheet " + counts[2] + "\napart\n");
}

// Each all-sheets export raised the file's offset for good: a file of the
// shown sheet written after two of all sheets lay some 7,000 units up, and
// the window was left on the last sheet with the selection at its top.
TEST(ProfileOutput, eachExportPlacesItsSheetsAsTheFirstDidAndLeavesTheWindowAsItWas)
{
    OutputSample s;
    s.sheets(3);
    s.ed->setCombo1(1);
    s.ed->ps.SelHigh = s.ed->ps.End1 - 1;
    s.ed->ps.SelLow = s.ed->ps.End1 - 2;
    s.ed->ps.PanX = 120;
    const profile::ProfileState before = s.ed->ps;
    std::vector<std::string> files; // the shown sheet, all sheets twice, the shown sheet
    for (const bool all : {false, true, true, false}) {
        const auto file = s.file(std::to_string(files.size()) + ".dxf");
        s.dialogs.files = {file.string()};
        if (all)
            s.output->Command40_Click();
        else
            s.output->Command15_Click();
        files.push_back(testsupport::readFile(file));
        EXPECT_EQ(s.st.run.DxfOrgY, 0);
        EXPECT_EQ(s.ed->c.Combo1.ListIndex, 1);
        EXPECT_EQ(s.ed->ps.SelHigh, before.SelHigh);
        EXPECT_EQ(s.ed->ps.SelLow, before.SelLow);
        EXPECT_EQ(s.ed->ps.Start1, before.Start1);
        EXPECT_EQ(s.ed->ps.PanX, 120);
        EXPECT_EQ(s.ed->ps.DrawMode, profile::kScreen);
    }
    EXPECT_TRUE(s.dialogs.messages.empty());
    EXPECT_EQ(files[1], files[2]);
    EXPECT_EQ(files[0], files[3]);
    EXPECT_NE(files[0], files[1]);
}

// Sheets with the band at its highest (Alt+H) reach more than 800: written
// 800 apart, each reached into the next. They now stand apart by their
// height and a gap.
TEST(ProfileOutput, sheetsTallerThan800StandApartInTheFile)
{
    OutputSample s;
    s.sheets(3);
    std::vector<testsupport::Request> calls;
    profile::editor::EditPanel keys(*s.ed, std::make_unique<testsupport::RecordedRedesign>(calls));
    (void)keys.prof1_KeyDown('T', profile::editor::kAlt);
    for (int k = 0; k < 4; ++k)
        (void)keys.prof1_KeyDown('H', profile::editor::kAlt);
    ASSERT_EQ(s.ed->ps.HeightStep, 4);
    const auto all = s.file("tall.dxf");
    s.dialogs.files = {all.string()};
    s.output->Command40_Click();
    const double rise = s.filedAt.back() / 3;
    EXPECT_GT(rise, 800);
    const std::string sheets =
        s.check({"frame", all.string(), std::to_string(rise), std::to_string(rise), "3"});
    EXPECT_NE(sheets.find("\napart\n"), std::string::npos) << sheets;
    EXPECT_EQ(sheets.find("sheet 0\n"), std::string::npos) << sheets;
}

TEST(ProfileOutput, planZoomsOntoTheSelectedPipeThenOutByHalf)
{
    OutputSample s;
    s.ed->setCombo1(1);
    const model::Tables& t = s.st.tables;
    const model::SewerLine& l = model::row(t.Lines, model::row(t.Links, s.ed->ps.SelHigh).Order);
    s.doc.setActiveSpace(1);
    s.output->Command20_Click();
    const cad::geom::Box box = cad::viewOf(s.doc, cad::shownSpace(s.doc));
    EXPECT_NEAR((box.minX + box.maxX) / 2, (l.X1 + l.X2) / 2, 1e-6);
    EXPECT_NEAR((box.minY + box.maxY) / 2, (l.Y1 + l.Y2) / 2, 1e-6);
    EXPECT_GE(box.maxX - box.minX, 2 * std::abs(l.X2 - l.X1) - 1e-6);
}

TEST(ProfileOutput, setDwgWritesTheEditsThatTheNextGetDataReads)
{
    OutputSample s;
    model::Tables& t = s.st.tables;
    const std::int32_t line = model::row(t.Links, s.ed->ps.SelHigh).Order;
    model::SewerLine& l = model::row(t.Lines, line);
    const std::string from = l.From.trimmed();
    l.Dia = 600;
    l.Slope = 0.0125F;
    l.CoverMin = 2.5F;
    l.Slope2 = 0.02F;
    l.Status = "E";

    // Closing with No writes nothing.
    const cad::XData before = *model::row(t.Ent, line).GetXData("SEWER");
    s.output->Form_Unload();
    EXPECT_EQ(s.dialogs.questions, std::vector<std::string>{out::kSetDataToPlan});
    EXPECT_EQ(model::row(t.Ent, line).GetXData("SEWER")->at(9).number(), before[9].number());

    s.output->Command16_Click();
    const model::SewerLine* back = s.readBack("written.dxf", from);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->Dia, 600);
    EXPECT_FLOAT_EQ(back->Slope, 0.0125F);
    EXPECT_FLOAT_EQ(back->CoverMin, 2.5F);
    EXPECT_FLOAT_EQ(back->Slope2, 0.02F);
    EXPECT_EQ(back->Status.trimmed(), "E");
}

// Yes to " Setdata to Plan" wrote what it could and only logged the lines
// it could not: the user closing the window never learnt that their edits
// were not in the plan.
TEST(ProfileOutput, closingWithYesNamesTheLinesThePlanDidNotTake)
{
    OutputSample s;
    cad::Entity moved = model::row(s.st.tables.Ent, 5);
    const cad::Point start = moved.StartPoint();
    moved.setStartPoint({start.x + 2, start.y, start.z});
    s.dialogs.answers = {true};
    s.output->Form_Unload();
    EXPECT_EQ(s.dialogs.messages, std::vector<std::string>{std::string(out::kNotWritten)
                                                           + "\nlines 5" + out::kMovedLines});
    EXPECT_EQ(s.panel.logLines().back(), "lines 5" + std::string(out::kMovedLines));
}

// "Update DWG" draws every line of the plan again where it stood: "SetDWG"
// then named every line as moved and wrote nothing.
TEST(ProfileOutput, setDwgAfterUpdateDwgWritesTheLinesDrawnAgainInPlace)
{
    OutputSample s;
    model::Tables& t = s.st.tables;
    const std::int32_t line = model::row(t.Links, s.ed->ps.SelHigh).Order;
    model::row(t.Lines, line).Dia = 650;
    const std::string handle = model::row(t.EntHandle, line);
    s.click("Command34"); // Update DWG
    ASSERT_TRUE(s.doc.HandleToObject(handle)->erased());
    s.output->Command16_Click();
    EXPECT_TRUE(s.dialogs.messages.empty()) << s.dialogs.messages.front();
    const model::SewerLine* back =
        s.readBack("updated.dxf", model::row(t.Lines, line).From.trimmed());
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->Dia, 650);
}

TEST(ProfileOutput, setBlockRebuildsTheBlocksAndDelRefErasesTheMarks)
{
    OutputSample s;
    s.output->Command35_Click();
    for (const char* name : {"table", "title", "Text1", "Text2", "From", "Next-Last", "Kadr", "Rl",
                             "North", "Keyplan"})
        EXPECT_TRUE(s.doc.Blocks().exists(name)) << name;
    EXPECT_EQ(s.ed->ps.ShowPathNo, 0.0);
    const std::int32_t table = s.doc.Blocks().Item("table").Count();
    s.st.cfg.Cfg[1].Shown = 0; // one table row fewer
    s.output->Command36_Click();
    EXPECT_FALSE(s.doc.Blocks().exists("table"));
    s.output->Command35_Click();
    EXPECT_EQ(s.doc.Blocks().Item("table").Count(), table - 1);

    s.doc.ModelSpace().AddText("1", {0, 0, 0}, 1).setLayer("Sheet-index");
    const std::int32_t model = s.doc.ModelSpace().Count();
    s.output->Command47_Click();
    EXPECT_EQ(s.doc.ModelSpace().Count(), model - 1);
}

} // namespace
