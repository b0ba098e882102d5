// The output configuration window through its real widgets (offscreen): ".."
// on the panel opens it; tabs, list buttons, "default" and "Apply" as the
// user uses them; the settings file read back by an independent reader.
// With KULDO_SCREENSHOTS naming a folder, the window is also written there
// as a picture.
#include "app/commands.h"
#include "app/gui/program_windows.h"
#include "model/stages.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"
#include "tables/gui/output_config_window.h"
#include "tables/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using tables::gui::Form4;

// The fixture owns a drawing state, the standard commands and the program windows bound to that
// state. The constructor registers the windows on the state before initialising the panel, points
// the settings file into the scratch folder and resets the settings to their defaults.
struct Form4Test : ::testing::Test {
    testsupport::DrawingState d;
    app::Commands commands = app::standardCommands();
    app::gui::ProgramWindows windows{d.st};

    Form4Test()
    {
        d.st.windows = &windows;
        app::initPanel(d.st, d.panel, commands);
        d.st.run.CfgFile = (testsupport::scratchDir() / "kuldo.cfg").string();
        d.st.cfg = model::defaultCfg();
    }

    Form4* open()
    {
        // EXPECT rather than ASSERT, so a disabled button is reported and the click is still
        // tried.
        EXPECT_TRUE(d.panel.enabled("Command26")) << "enabled from the start";
        commands.click(d.st, "Command26");
        QApplication::processEvents();
        return windows.form4();
    }
    // Gives the code before the first '-' of each entry in the chosen list, so "37-…" yields "37".
    std::vector<std::string> list2() const
    {
        std::vector<std::string> codes;
        for (int i = 0; i < windows.form4()->List2->count(); ++i)
            codes.push_back(
                windows.form4()->List2->item(i)->text().section(u'-', 0, 0).toStdString());
        return codes;
    }
    // Runs a separate Python reader on the settings file and returns its output split into lines,
    // so the file is checked without this program's own parser.
    std::vector<std::string> views() const
    {
        std::istringstream out(
            testsupport::pythonScript("tests/tables/check_views.py", {d.st.run.CfgFile}));
        std::vector<std::string> lines;
        for (std::string line; std::getline(out, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(Form4Test, dotDotOpensOneWindowOnTable1WithTheViewsInMemory)
{
    Form4* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Output config ");
    ASSERT_EQ(f->TabStrip1->count(), 6);
    EXPECT_EQ(f->TabStrip1->tabText(5), "Custom");
    // Table 1's default view, in its display order.
    EXPECT_EQ(list2(),
              (std::vector<std::string>{"1", "2", "37", "38", "39", "40", "7", "5", "9", "54"}));
    EXPECT_EQ(f->Text1->text(), "0");
    // A second ".." returns the same window rather than a new one.
    EXPECT_EQ(open(), f) << "one window, brought to the front";
    const QString shots = qEnvironmentVariable("KULDO_SCREENSHOTS");
    if (!shots.isEmpty()) {
        EXPECT_TRUE(f->grab().save(shots + QStringLiteral("/output_config.png")));
    }
}

TEST_F(Form4Test, theListButtonsEditTheViewAndLeavingTheTabStoresIt)
{
    Form4* f = open();
    f->List2->setCurrentRow(0);
    // Up on the first entry changes nothing; Down then moves code 1 to position 1, and the
    // selection follows it.
    f->Command3->click(); // "Up" on the first
    EXPECT_EQ(list2().front(), "1");
    f->Command4->click(); // "Down"
    EXPECT_EQ(list2()[1], "1");
    EXPECT_EQ(f->List2->currentRow(), 1);
    f->List2->setCurrentRow(9);
    // Removing the last of 10 entries leaves 9, and the selection moves to the new last row, 8.
    f->Command2->click(); // "Remove" the last
    EXPECT_EQ(list2().size(), 9U);
    EXPECT_EQ(f->List2->currentRow(), 8);

    // List1 offers 59 codes (1 to 59), then 5 more (68 to 72), so code 105 sits at row 64.
    constexpr int kOffered105 = 59 + 5; // after codes 1 .. 59 and 68 .. 72
    // Twelve adds to 9 entries: 11 fit under the cap of 20, and the twelfth brings the one
    // kMaxItem message.
    for (int i = 0; i < 12; ++i) {
        f->List1->setCurrentRow(kOffered105);
        f->Command1->click();
    }
    EXPECT_EQ(list2().size(), 20U);
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{tables::kMaxItem});
    // Leaving the tab stores the view. ColViews counts from 1, so after the swap and removal it
    // holds 2 at [1] and 9 at [9]. The 105 entries are not stored, which leaves [10] at 0 and puts
    // back 9 entries on return.
    f->TabStrip1->setCurrentIndex(2);
    EXPECT_EQ(d.st.cfg.ColViews[1].T1, 2) << "the view stored on leaving";
    EXPECT_EQ(d.st.cfg.ColViews[9].T1, 9);
    EXPECT_EQ(d.st.cfg.ColViews[10].T1, 0) << "105 is not stored";
    f->TabStrip1->setCurrentIndex(0);
    EXPECT_EQ(list2().size(), 9U);

    // "default" restores the ten codes of table 1.
    f->Command6->click(); // "default"
    EXPECT_EQ(list2().size(), 10U);
    EXPECT_EQ(list2().back(), "54");
}

TEST_F(Form4Test, applyAsksFirstAndKeepsTheViewsInTheSettingsFile)
{
    Form4* f = open();
    f->List2->setCurrentRow(0);
    f->Command2->click();
    f->Text1->setText(QStringLiteral("60"));
    f->Check1->setChecked(true);
    // No answer is queued, so the question is declined.
    f->Command5->click(); // No
    EXPECT_EQ(d.dialogs.questions, std::vector<std::string>{tables::kAreYouSure});
    // Declining stores neither the file nor the edited view.
    EXPECT_FALSE(std::filesystem::exists(d.st.run.CfgFile)) << "No stores nothing";
    EXPECT_EQ(d.st.cfg.ColViews[1].T1, 1);

    d.dialogs.answers = {true};
    f->Command5->click();
    const auto lines = views();
    ASSERT_EQ(lines.size(), 21U);
    EXPECT_EQ(lines[0], "0 1 60 0 0 0 0");
    EXPECT_EQ(lines[1], "1 2 1 1 1 1 0") << "the other views as in memory";
    EXPECT_EQ(lines[9].substr(0, 4), "9 54");
    EXPECT_EQ(lines[10].substr(0, 5), "10 0 ");

    // 40000 lines per page is refused with a message, and the file keeps the earlier 60.
    f->Text1->setText(QStringLiteral("40000"));
    d.dialogs.answers = {true};
    f->Command5->click();
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{tables::kLinesPerPageTooMany});
    EXPECT_EQ(views()[0], "0 1 60 0 0 0 0");
}

} // namespace
