// The import window on the screen: "Import  Syncron" opens one window with
// the import mode chosen and the field rows of the column map, "Command43"
// brings the same window to the front, "Close" unloads it; a picture of it.
// In the main window, "I M P O R T" of a workbook written by
// python3-openpyxl leaves the panel's "System :" list enabled. "OK" on a
// workbook without sheets, and an error inside "OK", are shown and the
// program goes on.
#include "app/commands.h"
#include "app/gui/command_panel.h"
#include "app/gui/import_window.h"
#include "app/gui/main_window.h"
#include "app/gui/program_windows.h"
#include "exchange/import_form.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"
#include "support/xlsx_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

struct Form7Test : ::testing::Test {
    testsupport::DrawingState d;
    app::Commands commands = app::standardCommands();
    app::gui::ProgramWindows windows{d.st};

    Form7Test()
    {
        d.st.windows = &windows;
        app::initPanel(d.st, d.panel, commands);
        d.st.run.CfgFile = (testsupport::scratchDir() / "kuldo.cfg").string();
    }
};

TEST_F(Form7Test, importSyncronOpensOneWindowWithTheColumnMap)
{
    commands.click(d.st, "Command46");
    QApplication::processEvents();
    app::gui::Form7* f = windows.form7();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Syncronize with Excel ");
    EXPECT_TRUE(f->Option1[4]->isChecked());
    EXPECT_EQ(f->Option1[4]->text(), "I M P O R T");
    EXPECT_EQ(f->Check1[0]->text(), " From");
    EXPECT_EQ(f->Text5[13]->text(), "19");
    EXPECT_TRUE(f->Check1[8]->isChecked());
    EXPECT_FALSE(f->Check1[9]->isChecked());
    EXPECT_EQ(f->Text3->text(), "3");

    commands.click(d.st, "Command43");
    QApplication::processEvents();
    EXPECT_EQ(windows.form7(), f) << "one window";
    const QString shots = qEnvironmentVariable("KULDO_SCREENSHOTS");
    const QString dir =
        shots.isEmpty() ? QString::fromStdString(testsupport::scratchDir().string()) : shots;
    EXPECT_TRUE(f->grab().save(dir + QStringLiteral("/import_window.png")));

    f->Command15->click();
    QApplication::processEvents();
    EXPECT_EQ(d.st.forms.find<exchange::Form7>(exchange::kForm7), nullptr);
}

// The panel once only showed "System :" after "Import  Syncron", so that an
// imported network could not get its system type before "Start".
TEST(ImportWindow, importingAWorkbookLeavesTheSystemListEnabled)
{
    model::State st;
    testsupport::ScriptedDialogs dialogs;
    st.dialogs = &dialogs;
    app::Commands commands = app::standardCommands();
    app::gui::kuldofrm window(st, commands);
    app::gui::ProgramWindows windows(st);
    st.windows = &windows;
    const auto dir = testsupport::scratchDir();
    st.run.CfgFile = (dir / "kuldo.cfg").string();
    const auto book = dir / "network.xlsx";
    testsupport::makeTwoLineImport(book);
    app::gui::ZUZUDEZ1& panel = *window.ZUZUDEZ11;
    ASSERT_FALSE(panel.Combo6->isEnabled()) << "before Start";

    panel.Command46->click();
    QApplication::processEvents();
    app::gui::Form7* f = windows.form7();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Option1[4]->isChecked());
    dialogs.files.push_back(book.string());
    f->Command20->click();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{});
    EXPECT_EQ(st.tables.nL, 2);
    EXPECT_EQ(windows.form7(), nullptr) << "the window closes";
    EXPECT_TRUE(panel.Combo6->isEnabled());
    panel.Combo6->setCurrentIndex(3);
    emit panel.Combo6->activated(3);
    EXPECT_EQ(st.settings.SysType, 3.0) << "Water";
}

// "OK" on a workbook whose workbook part lists no sheet ended the program
// ("terminate called after throwing an instance of 'std::out_of_range'"),
// and with it the drawing's unsaved work; a want of memory there did too.
// Both are shown now, the window stays open with the tables as they were,
// and the next "OK" runs.
TEST_F(Form7Test, okOnAWorkbookWithoutSheetsOrOutOfMemoryIsShownAndTheProgramGoesOn)
{
    const auto none = testsupport::scratchDir() / "none.xlsx";
    EXPECT_EQ(testsupport::pythonScript("tests/platform/sheet/make_workbooks.py",
                                        {"no-sheets", none.string()}),
              "");
    commands.click(d.st, "Command46");
    QApplication::processEvents();
    app::gui::Form7* f = windows.form7();
    ASSERT_NE(f, nullptr);
    const std::int32_t lines = d.st.tables.nL;

    d.dialogs.files.push_back(none.string());
    f->Command20->click();
    QApplication::processEvents();
    EXPECT_EQ(d.dialogs.messages,
              std::vector<std::string>{none.string() + ": the workbook holds no sheet"});

    d.dialogs.messages.clear();
    d.dialogs.onFileQuestion = [] { throw std::bad_alloc(); };
    f->Command20->click();
    QApplication::processEvents();
    const std::string outOfMemory =
        "Syncronize with Excel: OK stopped: the program ran out of memory";
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{outOfMemory});
    EXPECT_EQ(d.panel.logLines().back(), outOfMemory);

    EXPECT_EQ(windows.form7(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(d.st.tables.nL, lines);
    d.dialogs.onFileQuestion = nullptr;
    d.dialogs.messages.clear();
    f->Command20->click(); // the file dialog cancelled
    QApplication::processEvents();
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"Active Excel Sheet not open"});
}

} // namespace
