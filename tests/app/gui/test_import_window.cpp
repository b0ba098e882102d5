// The import window on the screen: "Import  Syncron" opens one window with
// the import mode chosen and the field rows of the column map, "Command43"
// brings the same window to the front, "Close" unloads it; a picture of it.
#include "app/commands.h"
#include "app/gui/import_window.h"
#include "app/gui/program_windows.h"
#include "exchange/import_form.h"
#include "support/drawing.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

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

} // namespace
