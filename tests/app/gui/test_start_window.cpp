// "Start" and the open-drawings list with the real windows: the panel's
// buttons and lists, and the drawing window that runs the host.
#include "app/commands.h"
#include "app/gui/command_panel.h"
#include "app/gui/main_window.h"
#include "model/state.h"
#include "platform/cad/gui/drawing_window.h"
#include "support/fixtures.h"
#include "support/recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each test gets its own state, host and main window, with the drawing window opened on that host;
// the drawing window is given the address of st.cad.host and fills it while open.
struct StartWindows : ::testing::Test {
    model::State st;
    testsupport::ScriptedDialogs dialogs;
    cad::Application host;
    app::Commands commands = app::standardCommands();
    std::unique_ptr<app::gui::kuldofrm> window;
    std::unique_ptr<cad::gui::DrawingWindow> drawing;
    app::gui::ZUZUDEZ1* panel = nullptr;

    void SetUp() override
    {
        st.dialogs = &dialogs;
        window = std::make_unique<app::gui::kuldofrm>(st, commands);
        panel = window->ZUZUDEZ11;
        // Start reads this config file; the first test relies on its default strategy when it
        // checks Combo1.
        st.run.CfgFile = testsupport::fixture("kuldo_default.cfg").string();
        drawing = std::make_unique<cad::gui::DrawingWindow>(host, &st.cad.host, dialogs);
        drawing->open();
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The windows are destroyed in reverse order of creation, so the drawing window goes
        // before the main window.
        drawing.reset();
        window.reset();
    }
    QString title() const { return drawing->windowTitle(); }
};

TEST_F(StartWindows, startFillsTheListsAndTheDrawingListSwitchesTheDrawingWindow)
{
    // Two documents, a file on disk and a blank one; the blank one was added last and is the one
    // Start lists as current.
    cad::Document& first = host.Documents().Open(testsupport::fixture("dxf/r2000_network.dxf"));
    cad::Document& second = host.Documents().Add();
    panel->Command10->click();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(panel->Command16->isEnabled()) << "Get Data";
    EXPECT_TRUE(panel->Combo6->isEnabled());
    EXPECT_EQ(panel->Combo4->currentText(), "sewer");
    ASSERT_EQ(panel->Combo5->count(), 2);
    EXPECT_EQ(panel->Combo5->currentText().toStdString(), second.Name());
    EXPECT_TRUE(title().contains(QString::fromStdString(second.Name())));

    panel->Combo5->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, which Qt only sends for a user's pick, so the
    // test emits it to act as the user.
    emit panel->Combo5->activated(0);
    QApplication::processEvents();
    EXPECT_EQ(&host.ActiveDocument(), &first);
    EXPECT_TRUE(title().contains("r2000_network.dxf"));
    auto* list = drawing->findChild<QListWidget*>("documentList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(panel->Combo1->currentIndex(), 0) << "the default strategy names Low+";
}

TEST_F(StartWindows, withTheDrawingWindowClosedStartAsksForItAndWorksWhenItIsBack)
{
    // Closing the drawing window clears st.cad.host, so Start finds no host and shows its box
    // instead of enabling Get Data.
    drawing->close();
    QApplication::processEvents();
    ASSERT_EQ(st.cad.host, nullptr);
    panel->Command10->click();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{
                                    "The drawing window is closed: start KULDO again to open it"});
    EXPECT_FALSE(panel->Command16->isEnabled());

    // Reopening the window and adding a document gives Start a host and a drawing again, so the
    // same click now succeeds.
    drawing->open();
    host.Documents().Add();
    dialogs.messages.clear();
    panel->Command10->click();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(panel->Command16->isEnabled());
}

} // namespace
