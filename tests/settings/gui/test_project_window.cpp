// The project window through its real widgets (offscreen): "Project" on the
// panel opens it on a fixture drawing; tab clicks, typing, "Pick", "Close"
// and the close box as the user uses them; the saved drawing read back.
// With KULDO_SCREENSHOTS naming a folder, the "Criteria", "Sheet Index" and
// "Population(1)" tabs and the infiltration table are also written there as
// pictures.
#include "app/commands.h"
#include "app/gui/caption_fit.h"
#include "app/gui/program_windows.h"
#include "model/stages.h"
#include "settings/gui/infiltration_window.h"
#include "settings/gui/project_window.h"
#include "settings/gui/project_window_input.h"
#include "settings/messages.h"
#include "settings/project_form_fixture.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using settings::gui::Form1;

using namespace projecttest;

// Each test gets a fresh copy of the fixture drawing, the standard command set and a window holder
// bound to the same state. The constructor then opens the project window, and form() reads it back
// from that holder.
struct Form1Test : ::testing::Test {
    testsupport::DrawingState d{testsupport::fixture("project.dxf")};
    app::Commands commands = app::standardCommands();
    app::gui::ProgramWindows windows{d.st};

    // The drawing as "Start" leaves it: P0 at the carrier circle, the sewer
    // layer chosen; then "Project".
    Form1Test()
    {
        // The commands reach the window holder through the state, so this must be set before
        // project() runs, or "Command11" has nowhere to open Form1.
        d.st.windows = &windows;
        app::initPanel(d.st, d.panel, commands);
        model::applyStage(d.panel, model::Stage::Start);
        d.panel.setEntries("Combo4", {"SEWER"});
        d.panel.choose("Combo4", 0);
        // The saved settings text is placed at P0: the closing test expects its line to end "at
        // 1000 2000", taken from these coordinates.
        d.st.tables.P0 = {1000, 2000, 0};
        project();
    }

    void project()
    {
        commands.click(d.st, "Command11");
        // Runs the queued events so the window just shown is laid out before the tests ask its
        // widgets whether they are visible.
        QApplication::processEvents();
    }
    // Null once the window has been closed and deleted, which the close tests check.
    Form1* form() const { return windows.form1(); }

    // Positions count from 1, as the k-constants do; the helper turns them into the 0-based index
    // of the tab bar.
    void clickTab(int position) { projecttest::clickTab(*form(), position); }
    // Replaces the text of box `row` by typing `text` into it.
    void type(int row, const std::string& text)
    {
        projecttest::typeInto(form()->Text2[static_cast<std::size_t>(row)], text);
    }
    // Replaces the text of box n of the method frame (Text1(n)).
    void typeMethod(int n, const std::string& text)
    {
        projecttest::typeInto(form()->Text1[static_cast<std::size_t>(n)], text);
    }
    std::string box(int row) const
    {
        return form()->Text2[static_cast<std::size_t>(row)]->text().toStdString();
    }
    QRadioButton* method(int k) const { return form()->Option1[static_cast<std::size_t>(k)]; }
    // The method button `k` clicked, then the tab left for "Title".
    void chooseAndLeave(int k)
    {
        method(k)->click();
        clickTab(kTitle);
    }
    std::string caption(int row) const
    {
        return form()->Label2[static_cast<std::size_t>(row)]->text().toStdString();
    }
    // With true it clicks Command8 ("Close"); with false it closes as the close box does. Either
    // way the window is deleted later, and flushing DeferredDelete here makes form() null and
    // QPointer copies empty before the test checks them.
    void closeWindow(bool byCloseButton)
    {
        if (byCloseButton)
            form()->Command8->click();
        else
            form()->close(); // the window's own close box
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The settings texts of the saved drawing as check_store.py prints them.
    std::vector<std::string> savedTexts()
    {
        // d.save() writes the drawing and yields its path for the script; the output is split into
        // one string per line, without the newline.
        std::istringstream out(
            testsupport::pythonScript("tests/settings/check_store.py", {d.save().string()}));
        std::vector<std::string> lines;
        for (std::string line; std::getline(out, line);)
            lines.push_back(line);
        return lines;
    }
};

// The window once opened on an empty "Title" tab, filled only when a tab was
// clicked.
TEST_F(Form1Test, opensWithItsEightTabsOnTheTitleTabFilledFromTheSettings)
{
    ASSERT_NE(form(), nullptr);
    EXPECT_TRUE(form()->isVisible());
    EXPECT_EQ(form()->windowTitle(), "Project");
    const char* tabs[] = {"Title",        "Criteria", "Population(1)", "Population(2)",
                          "Infiltration", "Inflow",   "Storm",         "Sheet Index"};
    ASSERT_EQ(form()->tabs->count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(form()->tabs->tabText(i).toStdString(), tabs[i]);
    // Index 0 is position kTitle (1): the tab bar counts from 0 while the helpers count from 1.
    EXPECT_EQ(form()->tabs->currentIndex(), 0);
    EXPECT_TRUE(form()->Frame3->isVisible());
    EXPECT_EQ(form()->Frame3->title(), "Title");
    EXPECT_EQ(caption(0), "Project :");
    EXPECT_EQ(box(0), "Town sewer");
    // Frame1 holds the method buttons and Command1 is the pick button; neither is shown on the
    // Title tab.
    EXPECT_FALSE(form()->Frame1->isVisible());
    EXPECT_FALSE(form()->Command1->isVisible());
    EXPECT_EQ(d.st.settings.LPCD1, 150) << "read from the first settings text";

    type(0, "Harbour sewer");
    // Clicking the tab already shown still stores its boxes, so this is enough to move the typed
    // title into the settings.
    clickTab(kTitle);
    EXPECT_EQ(d.st.settings.ProjTitle, "Harbour sewer") << "the tab shown is stored";

    Form1* first = form();
    // A second "Project" must reuse the open window rather than build a new one.
    project();
    EXPECT_EQ(form(), first) << "one window, brought to the front";
}

TEST_F(Form1Test, aTabClickStoresTheTabLeftAndFillsTheOneClicked)
{
    clickTab(kSheetIndex);
    // Box 0 shows SheetBaseX read from the drawing; the pick test checks the same 1000.5 in the
    // settings.
    EXPECT_EQ(box(0), "1000.5");
    type(5, "12abc");
    type(6, "007");
    type(4, "");
    clickTab(kSheetIndex); // the tab shown, clicked again
    // Storing keeps each box's leading number and the refill shows it back: "12abc" gives 12,
    // "007" gives 7 and the emptied box 0.
    EXPECT_EQ(box(5), "12");
    EXPECT_EQ(box(6), "7");
    EXPECT_EQ(box(4), "0");
    // Row 5 feeds SheetRows and the emptied row 4 feeds GridSpace, as these expectations show.
    EXPECT_EQ(d.st.settings.SheetRows, 12);
    EXPECT_EQ(d.st.settings.GridSpace, 0);

    clickTab(kStorm);
    EXPECT_EQ(form()->Frame3->title(), "Storm data ");
    EXPECT_EQ(caption(1), "min  Con.Time:");
    EXPECT_EQ(caption(5), "Intermediate  Con.Time:");
    // On Storm, the boxes from row 12 on are hidden; row 12 keeps only its caption, a note giving
    // the intensity formula, and row 13's caption is empty.
    EXPECT_EQ(caption(12), "Note:  I =A /(T + C)^ B");
    for (int k = 12; k < settings::kRows; ++k)
        EXPECT_FALSE(form()->Text2[static_cast<std::size_t>(k)]->isVisible()) << k;
    EXPECT_EQ(caption(13), "");
}

// A new user met "min H/D", the peak factors and "Limit Max Of Pf" with
// nothing to say what they mean: each row of the Criteria tab says so when
// the pointer rests on its caption or its box; other tabs' rows say nothing.
TEST_F(Form1Test, theCriteriaRowsSayWhatTheirSettingsMean)
{
    clickTab(kCriteria);
    // Every row, hidden ones too, carries a tooltip here, and each box repeats its caption's text,
    // so resting on either explains the row.
    for (int k = 0; k < settings::kRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        EXPECT_FALSE(form()->Label2[i]->toolTip().isEmpty()) << k;
        EXPECT_EQ(form()->Text2[i]->toolTip(), form()->Label2[i]->toolTip()) << k;
    }
    EXPECT_TRUE(form()->Label2[8]->toolTip().startsWith("Filling ratio h/D from which"));
    EXPECT_TRUE(form()->Label2[13]->toolTip().contains("below 1 counts as 5"));
    clickTab(kStorm);
    // Leaving Criteria clears the tooltips, so the rows of another tab say nothing.
    EXPECT_TRUE(form()->Label2[8]->toolTip().isEmpty());
}

TEST_F(Form1Test, theTitleTabCarriesTheHiddenTitlesUnchangedAndLeavesTheFourth)
{
    clickTab(kTitle);
    // Rows 3 and 5 hold titles the user never sees on this tab; storing the tab must write them
    // back with the values read from the drawing.
    EXPECT_FALSE(form()->Text2[3]->isVisible());
    EXPECT_FALSE(form()->Text2[5]->isVisible());
    type(0, "Harbour sewer");
    clickTab(kCriteria);
    const model::Settings& s = d.st.settings;
    EXPECT_EQ(s.ProjTitle, "Harbour sewer");
    EXPECT_EQ(s.Title4, "Fourth");
    EXPECT_EQ(s.Title5, "Fifth");
    EXPECT_EQ(s.Title7, "0.5");
}

TEST_F(Form1Test, pickIsOnlyOnTheSheetIndexAndFillsTheBaseFromScriptedPicks)
{
    for (int position = 1; position <= 8; ++position) {
        clickTab(position);
        // The loop clicks all eight positions in order; Command1 ("Pick") must be shown on
        // position 8 only.
        EXPECT_EQ(form()->Command1->isVisible(), position == kSheetIndex) << position;
    }
    clickTab(kSheetIndex);
    struct Case {
        cad::Point at;
        const char* x;
        const char* y;
    };
    const Case cases[] = {{{358.7, 250, 0}, "400", "200"},
                          {{258.7, 350, 0}, "200", "400"},
                          {{40, -149, 0}, "0", "-100"}};
    // Each scripted answer is the point the host returns for one pick; the boxes must then read
    // the values listed beside it, e.g. (358.7, 250) gives "400" and "200".
    for (const Case& c : cases) {
        d.picks.answers = {c.at};
        form()->Command1->click();
        EXPECT_EQ(box(0), c.x);
        EXPECT_EQ(box(1), c.y);
    }
    EXPECT_TRUE(form()->isEnabled());
    // Picks only fill the boxes: until the tab is left SheetBaseX keeps 1000.5 from the drawing,
    // and after leaving it holds the last pick's 0 and -100.
    EXPECT_EQ(d.st.settings.SheetBaseX, 1000.5F) << "stored when the tab is left";
    clickTab(kInflow);
    EXPECT_EQ(d.st.settings.SheetBaseX, 0);
    EXPECT_EQ(d.st.settings.SheetBaseY, -100);
}

TEST_F(Form1Test, aCancelledPickShowsTheHostsWordsThenAsksOkAsksAgainCancelKeepsTheBoxes)
{
    clickTab(kSheetIndex);
    type(0, "10");
    type(1, "20");
    // Two cancelled picks, answered OK then Cancel: OK asks for the point again, Cancel ends the
    // pick with the typed 10 and 20 untouched.
    d.picks.answers = {std::nullopt, std::nullopt};
    d.dialogs.answers = {true, false};
    form()->Command1->click();
    EXPECT_EQ(d.dialogs.messages,
              (std::vector<std::string>{"Point pick cancelled", "Point pick cancelled"}));
    EXPECT_EQ(d.dialogs.questions, (std::vector<std::string>{"Please Enter Insertion Point",
                                                             "Please Enter Insertion Point"}));
    EXPECT_EQ(d.picks.prompts.size(), 2U) << "OK asked for the point again";
    EXPECT_EQ(box(0), "10");
    EXPECT_EQ(box(1), "20");
}

TEST_F(Form1Test, closeAndTheCloseBoxStoreEverySettingIntoTheDrawing)
{
    clickTab(kCriteria);
    type(5, "0"); // "Load Factor"
    type(14, "0.5");
    closeWindow(true);
    EXPECT_EQ(form(), nullptr);
    EXPECT_TRUE(d.dialogs.messages.empty());
    auto saved = savedTexts();
    ASSERT_FALSE(saved.empty());
    // Close leaves a single settings text, placed at P0, so its line ends with the 1000 2000 set
    // in the constructor.
    EXPECT_EQ(saved[0], "text KULDO height 100 align 4 0 at 1000 2000");
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(),
                            [](const std::string& l) { return l.rfind("text ", 0) == 0; }),
              1)
        << "the old texts and the user's note are gone";
    EXPECT_NE(std::find(saved.begin(), saved.end(), "item Criteria 6 1040 1.0"), saved.end());
    // Saved numbers have a sign place and no leading zero, so the hidden Title7 "0.5" follows
    // "1000 " as " .5".
    EXPECT_NE(std::find(saved.begin(), saved.end(), "item Title 7 1000  .5"), saved.end());

    // Close deleted the window, so "Project" builds a new one on the stored settings; the close
    // box must then store just as Close did.
    project();
    clickTab(kTitle);
    type(0, "By the close box");
    closeWindow(false);
    saved = savedTexts();
    EXPECT_NE(std::find(saved.begin(), saved.end(), "item Title 1 1000 By the close box"),
              saved.end());
}

TEST_F(Form1Test, getDataThenProjectGiveBackEveryValueTyped)
{
    // The values for rows 0 up, per tab. Entries for hidden rows, such as row 3 on Title, are
    // skipped by both loops, so the "" there is never typed or checked.
    const std::vector<std::pair<int, std::vector<std::string>>> typed{
        {kTitle, {"Lake town", "B. Engineer", "May 2026", "", "3"}},
        {kCriteria,
         {"160", "110", "95", "85", "2.5", "1.25", "1.2", "0.65", "0.35", "0.04", "Y", "2.2", "1.9",
          "4", "0.25"}},
        {kStorm, {"10", "12", "1.1", "2.2", "3.3", "20", "4.4", "5.5", "6.6", "0.7", "9", "0.8"}},
        {kSheetIndex, {"400", "-100", "620", "480", "60", "3", "5"}},
    };
    for (const auto& [tab, values] : typed) {
        clickTab(tab);
        for (std::size_t k = 0; k < values.size(); ++k)
            if (form()->Text2[k]->isVisible())
                type(static_cast<int>(k), values[k]);
    }
    closeWindow(true);

    // Command16 ("Get Data") runs on the drawing Close wrote; Command49 becoming enabled is the
    // sign it ran. The reopened window must then show every typed value as typed.
    commands.click(d.st, "Command16");
    EXPECT_TRUE(d.panel.enabled("Command49")) << "Get Data ran";
    project();
    for (const auto& [tab, values] : typed) {
        clickTab(tab);
        for (std::size_t k = 0; k < values.size(); ++k)
            if (form()->Text2[k]->isVisible()) {
                EXPECT_EQ(box(static_cast<int>(k)), values[k]) << "tab " << tab << " row " << k;
            }
    }
    EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST_F(Form1Test, everyCaptionFitsItsLabelOnEveryTab)
{
    // An empty variable means no pictures; a folder name saves the Criteria and Sheet Index tabs
    // as project_2.png and project_8.png, numbered by tab position.
    const QString shots = qEnvironmentVariable("KULDO_SCREENSHOTS");
    for (const int tab : {kTitle, kCriteria, kStorm, kSheetIndex}) {
        clickTab(tab);
        // Label2 holds every row caption, hidden ones too; each text must fit its label in that
        // label's own font.
        for (const QLabel* label : form()->Label2)
            EXPECT_TRUE(app::gui::fits(*label, label->text(), label->font()))
                << label->text().toStdString();
        if (!shots.isEmpty() && (tab == kCriteria || tab == kSheetIndex)) {
            EXPECT_TRUE(form()->grab().save(shots + QStringLiteral("/project_%1.png").arg(tab)));
        }
    }
}

TEST_F(Form1Test, theMethodButtonsStoreTheirCodesThroughTheWidgets)
{
    model::Settings& s = d.st.settings;
    // 0 matches no stored code, yet the first button is shown checked and leaving stores 1.
    s.InfiltOption = 0;
    clickTab(kInfiltration);
    EXPECT_TRUE(form()->Frame1->isVisible());
    EXPECT_FALSE(form()->Frame3->isVisible());
    EXPECT_EQ(form()->Frame1->title(), "Infiltration");
    EXPECT_TRUE(method(0)->isChecked());
    EXPECT_EQ(method(0)->text(), "M3/(d)(km)");
    EXPECT_TRUE(form()->Frame2->isVisible());
    // QmaxOption 2 comes from the fixture drawing; the Option2 index equals the stored code, so
    // index 2 is checked.
    EXPECT_TRUE(form()->Option2[2]->isChecked()) << "QmaxOption 2 from the drawing";
    EXPECT_EQ(form()->Option2[2]->text(), "Qpeak1+Qadd * Connect");
    const QString shots = qEnvironmentVariable("KULDO_SCREENSHOTS");
    if (!shots.isEmpty()) {
        EXPECT_TRUE(form()->grab().save(shots + QStringLiteral("/project_infiltration.png")));
    }
    clickTab(kTitle);
    EXPECT_EQ(s.InfiltOption, 1);

    clickTab(kInfiltration);
    // On Infiltration buttons 2 and 3 store codes 4 and 3, not 3 and 4, while on Inflow button k
    // stores k + 1.
    chooseAndLeave(2);
    EXPECT_EQ(s.InfiltOption, 4);
    clickTab(kInfiltration);
    chooseAndLeave(3);
    EXPECT_EQ(s.InfiltOption, 3);
    for (int k = 0; k < 4; ++k) {
        clickTab(kInflow);
        chooseAndLeave(k);
        EXPECT_EQ(s.InflowOption, k + 1);
    }
    clickTab(kInflow);
    // Option2 belongs to the frame shared by Infiltration and Inflow, so a choice made on Inflow
    // is stored into QmaxOption too.
    form()->Option2[4]->click(); // "Qpeak1"
    clickTab(kTitle);
    EXPECT_EQ(s.QmaxOption, 4);

    // Boxes typed under method 0 keep their text when method 3 is chosen, and leaving stores them
    // under the method then chosen: InfArea1 and InfArea2 take 50 and 60, while InfiltFirst and
    // InfiltEnd keep the drawing's 7 and 6.
    clickTab(kInfiltration);
    method(0)->click();
    typeMethod(0, "50");
    typeMethod(1, "60");
    method(3)->click();
    EXPECT_EQ(form()->boxLabels[0]->text(), "Area1");
    EXPECT_EQ(form()->Text1[0]->text(), "50") << "box texts stay with the method";
    clickTab(kTitle);
    EXPECT_EQ(s.InfArea1, 50);
    EXPECT_EQ(s.InfArea2, 60);
    EXPECT_EQ(s.InfiltFirst, 7) << "read from the drawing, kept";
    EXPECT_EQ(s.InfiltEnd, 6);
}

TEST_F(Form1Test, thePopulationTabsShowTheirBoxesOnlyWithTheCurveAndKeepAForeignCode)
{
    // On Population(1) the Qmax frame is hidden, and methods 0 to 2 show no box and no View button
    // (Command2).
    clickTab(kPopulation1);
    EXPECT_TRUE(method(0)->isChecked()) << "Pop1Option 1 from the drawing";
    EXPECT_FALSE(form()->Frame2->isVisible());
    for (int k = 0; k < 3; ++k) {
        method(k)->click();
        for (const QLineEdit* box : form()->Text1)
            EXPECT_FALSE(box->isVisible()) << k;
        EXPECT_FALSE(form()->Command2->isVisible());
    }
    method(3)->click();
    // The curve shows all method boxes, but only the first four can be edited; boxes 4 and 5 show
    // Area3 and Density3 locked.
    for (std::size_t n = 0; n < form()->Text1.size(); ++n) {
        EXPECT_TRUE(form()->Text1[n]->isVisible()) << n;
        EXPECT_EQ(form()->Text1[n]->isEnabled(), n < 4) << n;
    }
    EXPECT_EQ(form()->boxLabels[4]->text(), "Area3 :");
    EXPECT_EQ(form()->boxLabels[5]->text(), "Density3");
    EXPECT_TRUE(form()->Command2->isVisible());

    // Button 1 stays checked when Population(2) opens on code 7, which no button has, so leaving
    // stores button 1's code 2.
    method(1)->click();
    d.st.settings.Pop2Option = 7;
    clickTab(kPopulation2);
    EXPECT_TRUE(method(1)->isChecked()) << "a code of no method selects nothing";
    clickTab(kTitle);
    EXPECT_EQ(d.st.settings.Pop2Option, 2);
}

TEST_F(Form1Test, theMethodValuesReachTheDrawingByCloseAndByTheCloseBox)
{
    clickTab(kInfiltration);
    // The curve method, area 50 and Option2[1] are written by Close as items 1, 4 and 11 of the
    // Infiltration group, with 3.0, 50.0 and 1.0.
    method(3)->click();
    typeMethod(0, "50");
    form()->Option2[1]->click();
    closeWindow(true);
    auto saved = savedTexts();
    for (const char* item : {"item Infiltration 1 1040 3.0", "item Infiltration 4 1040 50.0",
                             "item Infiltration 11 1040 1.0"})
        EXPECT_NE(std::find(saved.begin(), saved.end(), item), saved.end()) << item;

    project();
    // On Inflow, button 1 stores code 2 and box 0 stores 12; these are saved as items 10 and 8 of
    // the same Infiltration group.
    clickTab(kInflow);
    method(1)->click();
    typeMethod(0, "12");
    closeWindow(false); // the close box keeps the method tab shown, too
    saved = savedTexts();
    for (const char* item : {"item Infiltration 10 1040 2.0", "item Infiltration 8 1040 12.0"})
        EXPECT_NE(std::find(saved.begin(), saved.end(), item), saved.end()) << item;
}

TEST_F(Form1Test, viewListsTheDensityCurveInTheInfiltrationTable)
{
    clickTab(kPopulation1);
    method(3)->click();
    // Area1 10, Area2 160, Density1 120, Density2 40: View lists areas 10, 20 … 160 in rows 0 to
    // 15, with densities from 120 down to 40.
    const char* curve[] = {"10", "160", "120", "40"};
    for (int n = 0; n < 4; ++n)
        typeMethod(n, curve[n]);
    form()->Command2->click();
    settings::gui::Form6* table = form()->form6();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->windowTitle(), "View");
    const char* densities[] = {"120", "100", "88", "80", "74", "68", "64", "60",
                               "57",  "54",  "51", "48", "46", "44", "42", "40"};
    for (std::size_t j = 0; j < 16; ++j) {
        EXPECT_EQ(table->Label1[j]->text().toStdString(), " " + std::to_string(10 * (j + 1)));
        EXPECT_EQ(table->Text1[j]->text().toStdString(), densities[j]) << j;
    }
    // View writes only captions and B: row 0's C keeps the table's 0, and rows 16 on keep their
    // shipped captions and coefficients.
    EXPECT_EQ(table->Text2[0]->text(), "0");
    EXPECT_EQ(table->Label1[16]->text(), "400-500");
    EXPECT_EQ(table->Text1[19]->text(), "0.087");
    const QString shots = qEnvironmentVariable("KULDO_SCREENSHOTS");
    if (!shots.isEmpty()) {
        EXPECT_TRUE(form()->grab().save(shots + QStringLiteral("/project_population1.png")));
        EXPECT_TRUE(table->grab().save(shots + QStringLiteral("/infiltration_table_view.png")));
    }

    // The marker in row 0 shows whether a later View rewrote the table.
    typeInto(table->Text1[0], "kept");
    typeMethod(0, "0");
    typeMethod(1, "0");
    // Areas 0 and 0 end View with no rows and no message.
    form()->Command2->click();
    EXPECT_EQ(table->Text1[0]->text(), "kept") << "areas 0 and 0 list nothing";
    typeMethod(1, "17");
    typeMethod(0, "10");
    // Areas 10 and 17 are refused with kViewStepZero, and the table keeps its text.
    form()->Command2->click();
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{settings::kViewStepZero});
    EXPECT_EQ(table->Text1[0]->text(), "kept");
}

TEST_F(Form1Test, theInfiltrationTableIsSavedAndHandedToTheDesignOnlyByItsClose)
{
    const std::filesystem::path dir = testsupport::scratchDir();
    // The table file is written beside the configuration file, so Infiltration.txt lands in the
    // scratch folder.
    d.st.run.CfgFile = (dir / "kuldo.cfg").string();
    // With the design coefficients zeroed, a handover can be seen: they change only when the
    // table's Close accepts its boxes.
    d.st.tables.InfB.fill(0);
    clickTab(kInfiltration);
    method(3)->click();
    // View on the infiltration curve opens the shipped table, 1.25 in row 0, not the zeroed design
    // values.
    form()->Command2->click(); // the table as it stands
    QPointer<settings::gui::Form6> table = form()->form6();
    ASSERT_FALSE(table.isNull());
    EXPECT_EQ(table->Text1[0]->text(), "1.25");
    for (const QLabel* caption : table->Label1)
        EXPECT_TRUE(app::gui::fits(*caption, caption->text(), caption->font()))
            << caption->text().toStdString();
    typeInto(table->Text1[0], "9");
    // Command1 puts the shipped values back into the boxes, replacing the typed 9.
    table->Command1->click(); // "Set Defult"
    EXPECT_EQ(table->Text1[0]->text(), "1.25");
    table->Command16->click(); // "Save Data"
    EXPECT_EQ(d.dialogs.messages.back(), settings::kSaveDataOk);
    std::ifstream saved(dir / "Infiltration.txt", std::ios::binary);
    std::string first;
    std::getline(saved, first);
    // The first line is shipped row 0, laid out as in the print-zone test of the table, ending in
    // CR before the LF that getline removed.
    EXPECT_EQ(first, " 1.25" + std::string(10, ' ') + "0 \r");

    typeInto(table->Text2[5], "abc");
    // A box of rows 6-10 holding no number makes Close refuse with a message naming that range;
    // the window stays open and the design table stays zeroed.
    table->Command20->click(); // "Close"
    EXPECT_NE(d.dialogs.messages.back().find("6-10"), std::string::npos);
    EXPECT_TRUE(table->isVisible()) << "the window stays open";
    EXPECT_EQ(d.st.tables.InfB[0], 0);
    typeInto(table->Text2[5], "2.2");
    typeInto(table->Text1[0], "1.5");
    // With a number back in row 5, Close hands the boxes to the design, the typed 1.5 and row 19's
    // shipped 57.79, and the window is deleted.
    table->Command20->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(table.isNull());
    EXPECT_EQ(d.st.tables.InfB[0], 1.5F);
    EXPECT_EQ(d.st.tables.InfC[19], 57.79F);

    // The next View starts again from the shipped table, not from the 1.5 handed over.
    form()->Command2->click();
    table = form()->form6();
    ASSERT_FALSE(table.isNull());
    EXPECT_EQ(table->Text1[0]->text(), "1.25") << "opened afresh with the shipped table";
    typeInto(table->Text1[0], "7");
    // Closing the project window also closes the open table, so the typed 7 never reaches the
    // design.
    closeWindow(true);
    EXPECT_TRUE(table.isNull()) << "closed with the project window";
    EXPECT_EQ(d.st.tables.InfB[0], 1.5F) << "its edits dropped";
}

} // namespace
