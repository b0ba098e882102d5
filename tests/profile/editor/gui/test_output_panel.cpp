// The profile window's output controls as the user meets them: "View" on the
// solved sample drawing opens the window; "Draw" opens its panel with the
// draw mode frame, "Line-Text" greys "Explode Attrib", "Draw" there picks a
// point and draws into paper space, "Draw All" every sheet into layout
// "Profile", and closing the window asks " Setdata to Plan". The sheets
// drawn stand clear of each other, checked with python3-ezdxf
// (check_sheets.py) on the saved drawing.
#include "platform/cad/gui/drawing_canvas.h"
#include "platform/cad/gui/drawing_window.h"
#include "platform/cad/view.h"
#include "profile/editor/output.h"
#include "profile/output/messages.h"
#include "support/ezdxf_check.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using OutputWindow = testsupport::ProfileWindowTest;

TEST_F(OutputWindow, theDrawPanelDrawsTheSheetAtThePickedPoint)
{
    auto* frame6 = child<QGroupBox>("Frame6");
    EXPECT_FALSE(frame6->isVisible());
    child<QPushButton>("Command21")->click();
    EXPECT_TRUE(frame6->isVisible());
    EXPECT_TRUE(child<QCheckBox>("Check3")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option7")->isChecked());
    for (const char* name : {"Command37", "Command44", "Command40", "Command45", "Command47",
                             "Command38", "Command39"})
        EXPECT_EQ(child<QPushButton>(name)->parentWidget(), frame6) << name;
    for (const char* name : {"Command20", "Command15", "Command16", "Command35", "Command36"})
        EXPECT_NE(child<QPushButton>(name), nullptr);

    child<QRadioButton>("Option6")->click();
    EXPECT_FALSE(child<QCheckBox>("Check2")->isEnabled());
    picks.answers = {cad::Point{10, 20, 0}};
    child<QPushButton>("Command37")->click();
    EXPECT_EQ(picks.prompts.size(), 1U);
    EXPECT_GT(st.cad.doc->PaperSpace().Count(), 0);
    child<QPushButton>("Command38")->click();
    EXPECT_FALSE(frame6->isVisible());
    EXPECT_EQ(st.cad.doc->ActiveSpace(), 1);
}

// "Draw" switched the sheet to the data-table profile and grew the window by
// the panel's height, past the screen's foot with the panel's lower buttons.
TEST_F(OutputWindow, drawOpensItsPanelAsTheWindowStandsWithEveryButtonInReach)
{
    form->resize(form->width(), 700);
    QApplication::processEvents();
    const int height = form->height();
    ASSERT_EQ(form->editor().ps.ProfType, 1.0);
    child<QPushButton>("Command21")->click();
    QApplication::processEvents();
    EXPECT_TRUE(child<QGroupBox>("Frame6")->isVisible());
    EXPECT_EQ(form->editor().ps.ProfType, 1.0);
    EXPECT_EQ(form->height(), height);
    // The lowest button of the panel is reached by scrolling the tools.
    auto* tools = child<QScrollArea>("tools");
    auto* close = child<QPushButton>("Command38");
    tools->ensureWidgetVisible(close);
    QApplication::processEvents();
    const QRect shown = tools->viewport()->rect();
    const QRect at(close->mapTo(tools->viewport(), QPoint(0, 0)), close->size());
    EXPECT_TRUE(shown.contains(at));
}

// With KULDO_SCREENSHOTS naming a folder, the lowest sheet is also written
// there as the drawing window shows it (docs/profile_sheet.png).
// The drawing window showed no tab for the layout "Draw All" wrote.
TEST_F(OutputWindow, drawAllPutsEverySheetIntoTheProfileLayoutOneAboveTheOther)
{
    cad::gui::DrawingWindow drawing{host, &st.cad.host, dialogs};
    drawing.open();
    host.setPickSource(&picks);               // the point comes from the script, not a click
    child<QPushButton>("Command21")->click(); // "Draw"
    child<QRadioButton>("Option6")->click();  // "Line-Text"
    picks.answers = {cad::Point{0, 0, 0}};
    child<QPushButton>("Command44")->click(); // "Draw All"
    ASSERT_EQ(dialogs.messages, std::vector<std::string>{});
    auto* tabs = drawing.findChild<QTabBar*>("spaceTabs");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Profile");
    EXPECT_EQ(panel.logLines().back(),
              "Draw All: " + std::to_string(st.tables.nSheet) + " sheets drawn in layout Profile");
    EXPECT_EQ(panel.StatusPane(), "Ready");

    // Each strip of each sheet has its data table with its row labels.
    cad::Document& doc = *st.cad.doc;
    int strips = 0;
    for (std::int32_t k = 0; k < st.tables.nSheet; ++k) {
        const model::SheetRec& s = st.tables.Sheets[static_cast<std::size_t>(k)];
        strips += (s.Start1 > 0 ? 1 : 0) + (s.Start2 > 0 ? 1 : 0);
    }
    int labels = 0;
    double lowest = 1e9, highest = -1e9;
    for (const cad::Entity& e : doc.Layouts().Item("Profile").block().entities())
        if (e.ObjectName() == "AcDbText" && e.TextString() == "Drop") {
            ++labels;
            lowest = std::min(lowest, e.InsertionPoint().y);
            highest = std::max(highest, e.InsertionPoint().y);
        }
    EXPECT_EQ(labels, strips);
    EXPECT_GT(highest - lowest, 600.0 * (st.tables.nSheet - 1));

    const QString shots = qEnvironmentVariable("KULDO_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    doc.setActiveLayout(doc.Layouts().Item("Profile"));
    doc.setActiveSpace(0);
    const cad::geom::Box all = cad::spaceExtents(doc, cad::shownSpace(doc));
    // The lowest sheet, below the next one's place.
    const double rise =
        form->editor().ps.InsPt.y / static_cast<double>(form->editor().c.Combo1.items.size());
    const double top = all.minY + rise;
    doc.application().ZoomWindow({all.minX, all.minY, 0}, {all.maxX, top, 0});
    cad::gui::DrawingCanvas sheet;
    sheet.resize(1200, 960);
    sheet.setDocument(&doc);
    EXPECT_TRUE(sheet.grab().save(shots + QStringLiteral("/profile_sheet.png")));
}

// "Line-Text" turned back to "Block-Attrib" after each run of the window:
// it stays chosen through "Draw" and "Draw All", and in the window "View"
// opens after this one is closed, until "Block-Attrib" is chosen.
TEST_F(OutputWindow, lineTextStaysChosenThroughDrawAndDrawAllAndTheNextWindow)
{
    child<QPushButton>("Command21")->click(); // "Draw"
    child<QRadioButton>("Option6")->click();  // "Line-Text"
    cad::Document& doc = *st.cad.doc;
    const auto blocksIn = [](const cad::Block& space) {
        int n = 0;
        for (const cad::Entity& e : space.entities())
            n += e.ObjectName() == "AcDbBlockReference" ? 1 : 0;
        return n;
    };
    for (const char* command : {"Command37", "Command44", "Command37"}) {
        SCOPED_TRACE(command);
        picks.answers = {cad::Point{0, 0, 0}};
        child<QPushButton>(command)->click();
        QApplication::processEvents();
        EXPECT_TRUE(child<QRadioButton>("Option6")->isChecked());
        EXPECT_FALSE(child<QRadioButton>("Option7")->isChecked());
        EXPECT_TRUE(form->output().c.Option6);
    }
    EXPECT_EQ(blocksIn(doc.PaperSpace()), 0);
    EXPECT_EQ(blocksIn(doc.Layouts().Item("Profile").block()), 0);

    const auto reopen = [&] {
        dialogs.answers = {false}; // " Setdata to Plan": No
        form->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        click("Command13"); // "View"
        form = windows.form2();
        ASSERT_NE(form, nullptr);
        child<QPushButton>("Command21")->click();
    };
    reopen();
    EXPECT_TRUE(child<QRadioButton>("Option6")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("Check2")->isEnabled());
    child<QRadioButton>("Option7")->click(); // "Block-Attrib"
    reopen();
    EXPECT_TRUE(child<QRadioButton>("Option7")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("Check2")->isEnabled());
}

// With the solved drawing closed and a copy of it active, three of its lines
// moved and three erased, "SetDWG" named every line as having no SEWER data:
// it looked for them in the closed drawing.
TEST_F(OutputWindow, setDwgWritesIntoTheActiveCopyAndNamesEachLineItCannotWrite)
{
    const model::Tables& t = st.tables;
    const std::int32_t edited = model::row(t.Links, form->editor().ps.SelHigh).Order;
    model::row(st.tables.Lines, edited).Dia = 650;
    const auto copy = scratch / "copy.dxf";
    std::filesystem::copy_file(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf",
                               copy);
    cad::Document& solved = *st.cad.doc;
    std::vector<std::int32_t> moved, erased;
    {
        cad::Document& changed = host.Documents().Open(copy);
        for (std::int32_t i = 1; i <= t.nL && erased.size() < 3; ++i) {
            if (i == edited)
                continue;
            cad::Entity line = *changed.HandleToObject(model::row(t.EntHandle, i));
            if (moved.size() < 3) {
                const cad::Point end = line.EndPoint();
                line.setEndPoint({end.x + 5, end.y, end.z});
                moved.push_back(i);
            } else {
                line.Erase();
                erased.push_back(i);
            }
        }
        changed.Save();
        host.Documents().Close(changed);
    }
    cad::Document& other = host.Documents().Open(copy);
    host.Documents().Close(solved);
    ASSERT_EQ(&host.ActiveDocument(), &other);
    const auto names = [](const std::vector<std::int32_t>& lines) {
        std::string s;
        for (const std::int32_t i : lines)
            s += (s.empty() ? "" : ", ") + std::to_string(i);
        return s;
    };
    child<QPushButton>("Command16")->click(); // "SetDWG"
    namespace out = profile::output;
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{std::string(out::kNotWritten) + "\nlines " + names(erased)
                                       + out::kNotFoundLines + "\nlines " + names(moved)
                                       + out::kMovedLines});
    const std::vector<std::string> log = panel.logLines();
    EXPECT_NE(std::find(log.begin(), log.end(), out::kEditsGoTo + std::string("copy.dxf")),
              log.end());
    const cad::Entity written = *other.HandleToObject(model::row(t.EntHandle, edited));
    EXPECT_FLOAT_EQ(static_cast<float>(written.GetXData("SEWER")->at(9).number()), 650);
}

TEST_F(OutputWindow, closingTheWindowAsksWhetherToWriteThePlan)
{
    form->close();
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{profile::output::kSetDataToPlan});
}

// Sheets drawn into the drawing overlapped: "Draw All" stood them 600 and
// the plan height apart, while a sheet of two strips is about 700 high and
// its plan viewports ("Plan Draw") reach 230 higher; "Draw" without a pick
// raised the next sheet by 80 only. And in the block target the small
// lateral name of each sheet-index mark stood at ten times the key plan's
// height, far above every sheet.
struct SheetSpacing : testsupport::SampleOrTown {
    std::vector<std::int32_t> counts; // paper space's count after each redraw

    void SetUp() override
    {
        SampleOrTown::SetUp();
        profile::editor::ProfileEditor& ed = form->editor();
        ed.redrawn = [this, shown = ed.redrawn] {
            if (shown)
                shown();
            counts.push_back(st.cad.doc->PaperSpace().Count());
        };
        child<QPushButton>("Command21")->click(); // "Draw"
    }

    // The target, "Plan Draw" and the plan height as the panels set them.
    void choose(bool blocks, bool plan, int planH)
    {
        child<QRadioButton>(blocks ? "Option7" : "Option6")->click();
        if (child<QCheckBox>("Check5")->isChecked() != plan)
            child<QCheckBox>("Check5")->click();
        auto* box = child<QLineEdit>("Text10");
        typeText(box, std::to_string(planH));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        ASSERT_EQ(st.run.PlanH, planH);
    }

    // The drawing saved and checked: each redraw after the one `from` that
    // added to paper space drew one sheet.
    std::string check(const std::string& name, std::size_t from)
    {
        const std::vector<cad::Entity> all = st.cad.doc->PaperSpace().entities();
        const auto sheets = scratch / (name + ".txt");
        std::ofstream out(sheets);
        for (std::size_t k = from; k + 1 < counts.size(); ++k) {
            for (std::int32_t e = counts[k]; e < counts[k + 1]; ++e)
                out << all[static_cast<std::size_t>(e)].Handle() << ' ';
            if (counts[k + 1] > counts[k])
                out << '\n';
        }
        out.close();
        const auto drawing = scratch / (name + ".dxf");
        st.cad.doc->SaveAs(drawing);
        const profile::ProfileState& ps = form->editor().ps;
        const double scale = st.run.KeyplanScale;
        return testsupport::pythonScript("tests/profile/editor/check_sheets.py",
                                         {drawing.string(), sheets.string(),
                                          std::to_string((ps.KpMaxX - ps.KpMinX) / scale),
                                          std::to_string((ps.KpMaxY - ps.KpMinY) / scale)});
    }

    // Each sheet drawn, with key plans and names; none overlaps another
    // and no name strays from its key plans.
    void expectClear(const std::string& checked, std::size_t sheets, const std::string& what)
    {
        std::istringstream in(checked);
        std::string word;
        std::size_t seen = 0;
        while (in >> word) {
            if (word == "sheet") {
                double low = 0, high = 0;
                int frames = 0, names = 0;
                in >> word >> low >> high >> frames >> names;
                ++seen;
                EXPECT_GT(frames, 0) << what << checked;
                EXPECT_GT(names, 0) << what << checked;
            } else {
                EXPECT_EQ(word, "checked") << what << checked;
                std::getline(in, word);
            }
        }
        EXPECT_EQ(seen, sheets) << what << checked;
    }
};

// Every setting on the sample; on the town the lowest and the tallest sheets.
TEST_P(SheetSpacing, drawAllStandsTheSheetsClearInEitherTargetWithOrWithoutThePlan)
{
    for (const bool blocks : {false, true})
        for (const bool plan : {false, true})
            for (const int planH : {20, 160}) {
                const bool lowest = !blocks && !plan && planH == 20;
                const bool tallest = blocks && plan && planH == 160;
                if (GetParam() != 0 && !lowest && !tallest)
                    continue;
                const std::string what = std::string(blocks ? "blocks" : "lines")
                                         + (plan ? " plan " : " ") + std::to_string(planH);
                choose(blocks, plan, planH);
                cad::Document& doc = *st.cad.doc;
                for (cad::Entity e :
                     doc.Layouts().Add(profile::output::kProfileLayout).block().entities())
                    e.Erase(); // the sheets of the settings before
                const std::size_t from = counts.size();
                picks.answers = {cad::Point{0, 0, 0}};
                child<QPushButton>("Command44")->click(); // "Draw All"
                ASSERT_EQ(dialogs.messages, std::vector<std::string>{}) << what;
                expectClear(check("all", from), form->editor().c.Combo1.items.size(), what);
            }
}

TEST_P(SheetSpacing, drawWithoutAPickGoesOnAboveTheSheetDrawnBefore)
{
    choose(true, true, 20);
    const std::size_t from = counts.size() - 1;
    picks.answers = {cad::Point{0, 0, 0}};
    child<QPushButton>("Command37")->click(); // "Draw", at the picked point
    child<QCheckBox>("Check3")->click();      // "Get Insertion point" off
    child<QPushButton>("Command37")->click();
    child<QPushButton>("Command37")->click();
    EXPECT_EQ(picks.prompts.size(), 1U);
    expectClear(check("draw", from), 3, "draw");
}

INSTANTIATE_TEST_SUITE_P(SampleAndTown, SheetSpacing, ::testing::Values(0, 1000),
                         testsupport::SampleOrTown::name);

} // namespace
