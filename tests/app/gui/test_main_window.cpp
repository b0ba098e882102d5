/*
 * Drives the main window and its command panel without a real screen: each test builds a State
 * with scripted dialogs, a kuldofrm and its panel, shows it and flushes events, and most dismiss
 * the splash before working the panel's buttons, events and display setters. The tests cover the
 * handover from splash to panel, which buttons start enabled, and the height rules tying window,
 * panel, log and progress bar together (sizes in twips, converted with pxX, pxY and pxRect). They
 * also cover the guide frames, what becomes of a click made during a running command or queued
 * behind it, and how often the log and progress displays repaint. Commands.add swaps a button's
 * handler, so a test can act from inside a running command.
 */
#include "app/commands.h"
#include "app/gui/command_panel.h"
#include "app/gui/main_window.h"
#include "app/gui/outline_shape.h"
#include "app/gui/program_windows.h"
#include "app/guide.h"
#include "app/panel_layout.h"
#include "model/progress.h"
#include "model/state.h"
#include "panel_checks.h"
#include "support/recorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using app::gui::kuldofrm;
using app::gui::ZUZUDEZ1;

// Members are destroyed in reverse order, so `window` goes before `dialogs` and `st`, which it
// refers to through st.dialogs and its constructor arguments.
struct MainWindowTest : ::testing::Test {
    model::State st;
    testsupport::ScriptedDialogs dialogs;
    app::Commands commands = app::standardCommands();
    std::unique_ptr<kuldofrm> window;
    ZUZUDEZ1* panel = nullptr;

    void SetUp() override
    {
        // The dialogs are attached before the window is built, so any box its constructor shows
        // goes to the script; processEvents lets the show and first layout finish before a test
        // reads geometry.
        st.dialogs = &dialogs;
        window = std::make_unique<kuldofrm>(st, commands);
        panel = window->ZUZUDEZ11;
        window->show();
        QApplication::processEvents();
    }
    void clickSplash()
    {
        // Only a press is sent, synchronously; the tests below find the splash already hidden
        // after it, so no release is needed.
        const QPointF at(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, at, window->Picture1->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->Picture1, &press);
    }
    // Resizes the window so that its outer height (the client height and the
    // frame the resize rule counts) is `twips`; returns the panel's height in
    // pixels.
    int panelHeightForWindow(int twips)
    {
        // The frame height is taken off before resizing, so the window's height plus the frame the
        // resize rule adds comes to `twips`.
        window->resize(window->width(), panel->pxY(twips - app::kMainFrameHeight));
        QApplication::processEvents();
        return panel->height();
    }
};

TEST_F(MainWindowTest, startsWithTheSplashOverTheHiddenPanel)
{
    EXPECT_EQ(window->windowTitle(), "KULDO");
    EXPECT_EQ(window->objectName(), "kuldofrm");
    EXPECT_TRUE(window->Picture1->isVisible());
    // The splash picture is loaded at its full 893 by 288 pixels, and st.panel points at the panel
    // even while it is hidden.
    EXPECT_FALSE(window->Picture1->pixmap().isNull());
    EXPECT_EQ(window->Picture1->pixmap().size(), QSize(893, 288));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->objectName(), "ZUZUDEZ11");
    EXPECT_EQ(st.panel, static_cast<model::Panel*>(panel));
    EXPECT_EQ(st.run.GuideStep, 0);
    EXPECT_EQ(panel->StatusPane(), "KULDO");
    EXPECT_TRUE(panel->Text2->toPlainText().isEmpty());
}

TEST_F(MainWindowTest, aClickOnTheSplashShowsThePanelWithItsNineButtonsEnabled)
{
    clickSplash();
    EXPECT_FALSE(window->Picture1->isVisible());
    EXPECT_TRUE(panel->isVisible());
    std::set<QString> enabled;
    const auto buttons = panel->findChildren<QPushButton*>();
    // All 49 buttons are counted, enabled or not; exactly the nine named below must be enabled,
    // and both lists stay disabled until "Start".
    EXPECT_EQ(buttons.size(), 49);
    for (const QPushButton* b : buttons)
        if (b->isEnabled())
            enabled.insert(b->objectName());
    EXPECT_EQ(enabled,
              (std::set<QString>{"Command10", "Command46", "Command9", "Command42", "Command38",
                                 "Command29", "Command26", "Command39", "Command43"}));
    EXPECT_FALSE(panel->Combo2->isEnabled());
    EXPECT_FALSE(panel->Combo6->isEnabled());
    EXPECT_EQ(panel->focused(), "Command10");
    clickSplash(); // the hidden splash takes no second click
    EXPECT_TRUE(panel->isVisible());
}

// "Asbuilt", "Asbuilt- dia" and " Depth-Velocity" are offered before "Start";
// clicked there, each says in a box that "Start" must connect to the drawing
// first, and does nothing else: no window, no log line, the guide unmoved.
TEST_F(MainWindowTest, theDrawingCommandsClickedBeforeStartSayThatStartMustConnectFirst)
{
    clickSplash();
    app::gui::ProgramWindows windows(st);
    // The windows object is attached so that a command that does open a window would register it
    // here, where form5() checks for one.
    st.windows = &windows;
    const std::string startFirst = "No drawing connected: click \"Start\" first to connect to "
                                   "the drawing in the drawing window";
    for (QPushButton* b : {panel->Command9, panel->Command42, panel->Command38}) {
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        // Messages are cleared for each button, so every button must show exactly the one box and
        // no more.
        dialogs.messages.clear();
        b->click();
        QApplication::processEvents();
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{startFirst})
            << b->text().toStdString();
    }
    EXPECT_EQ(windows.form5(), nullptr) << "no as-built window";
    EXPECT_TRUE(panel->Text2->toPlainText().isEmpty());
    EXPECT_EQ(st.run.GuideStep, 0);
}

TEST_F(MainWindowTest, aKeyPressedOnTheSplashShowsThePanel)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(window->Picture1, &key);
    EXPECT_FALSE(window->Picture1->isVisible());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(MainWindowTest, textWindowTogglesTheLogAndRequestsPanelHeights)
{
    clickSplash();
    std::vector<float> requests;
    QObject::connect(panel, &ZUZUDEZ1::heightRequested,
                     [&requests](float twips) { requests.push_back(twips); });
    const int height = panel->height();
    panel->Command29->click();
    EXPECT_FALSE(panel->Text2->isVisible());
    panel->Command29->click();
    EXPECT_TRUE(panel->Text2->isVisible());
    // Hiding the log asks for 2200 twips and showing it asks for 4500, yet the panel keeps its
    // height: it only emits the request and leaves the resizing to whoever receives it.
    EXPECT_EQ(requests, (std::vector<float>{2200, 4500}));
    EXPECT_EQ(panel->height(), height);
}

TEST_F(MainWindowTest, theWindowHeightSetsThePanelHeight)
{
    clickSplash();
    // A window of 2505 twips gives a panel of 1505, which is 1000 less; 1995 would give 995, but
    // the panel does not go below 2000. Width and left edge stay fixed.
    EXPECT_EQ(panelHeightForWindow(2505), panel->pxY(1505)); // 167 px
    EXPECT_EQ(panelHeightForWindow(1995), panel->pxY(2000)); // 133 px, not above 2000
    EXPECT_EQ(panelHeightForWindow(1500), panel->pxY(2000));
    EXPECT_EQ(panel->width(), panel->pxX(12495));
    EXPECT_EQ(panel->x(), panel->pxX(240));
}

TEST_F(MainWindowTest, theHiddenPanelFollowsTheWindowHeightToo)
{
    // The height rule applies while the panel is still hidden: 6000 gives 5000.
    EXPECT_EQ(panelHeightForWindow(6000), panel->pxY(5000));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(MainWindowTest, thePanelHeightSetsTheLogHeightAndMovesTheProgressBar)
{
    clickSplash();
    struct Case {
        int panel, log;
    };
    // The log keeps its top at 2520 twips whatever the panel's height, while the progress bar
    // keeps 400 twips above the panel's foot: a panel of 4500 puts it at 4100.
    for (const Case c : {Case{3000, 1000}, Case{3495, 495}, Case{4500, 1500}}) {
        panel->resize(panel->width(), panel->pxY(c.panel));
        QApplication::processEvents();
        EXPECT_EQ(panel->Text2->height(), panel->pxY(c.log)) << c.panel;
        EXPECT_EQ(panel->Text2->y(), panel->pxY(2520));
        EXPECT_EQ(panel->ProgressBar1->pos(), QPoint(panel->pxX(2600), panel->pxY(c.panel - 400)));
        // The status bar's last pixel row is the panel's last row, so no empty band is left below
        // it.
        EXPECT_EQ(panel->StatusBar1->geometry().bottom(), panel->height() - 1);
    }
}

TEST_F(MainWindowTest, everyControlIsReachedByItsNameWithItsCaptionAndPlace)
{
    for (const app::PanelControl& c : app::panelControls()) {
        // Each row of the layout table is looked up by object name; captions are compared only for
        // buttons, check boxes and labels, whose text the panel reports.
        const QString name = QString::fromUtf8(c.name.data(), static_cast<int>(c.name.size()));
        auto* w = panel->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), panel->pxRect(c.rect)) << c.name;
        if (c.kind == app::ControlKind::Button || c.kind == app::ControlKind::CheckBox
            || c.kind == app::ControlKind::Label) {
            EXPECT_EQ(panel->text(std::string(c.name)), c.caption) << c.name;
        }
    }
    EXPECT_EQ(panel->Command33->text(), "Get  Mh");
    EXPECT_EQ(panel->Command40->text(), " C INV");
    EXPECT_EQ(panel->Command31->toolTip(), "Error Display(Line/Circle)");
    EXPECT_FALSE(panel->Combo1->isEditable());
    EXPECT_TRUE(panel->Combo6->isEditable());
    // The 21 guide frames all share the name Shape_2, which is why findChildren rather than
    // findChild counts them.
    EXPECT_EQ(panel->findChildren<QWidget*>("Shape_2").size(), 21);
    for (const char* name : {"Text2", "ProgressBar1", "StatusBar1"})
        EXPECT_NE(panel->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(panel->pxX(15), 1); // offscreen screens run at 96 dpi
}

// The panel drawn at the program's font used to put " Depth-Velocity" and
// " C INV" under the status bar, clip captions, show five lines of the log
// and leave an empty band below the status bar.
TEST_F(MainWindowTest, everyControlCanBeSeenAndRead)
{
    clickSplash();
    // panelFaults must report nothing, and Command23 alone is expected out of view, beyond the
    // right edge.
    EXPECT_EQ(testsupport::panelFaults(*window), std::vector<std::string>{});
    EXPECT_GE(panel->Command23->x(), panel->width()) << "Latname lies beyond the right edge";
    EXPECT_EQ(window->height() - panel->geometry().bottom() - 1, panel->y())
        << "as much room below the panel as above it";
    // The visible log lines are the viewport height divided by the font's line spacing.
    const int logLines =
        panel->Text2->viewport()->height() / QFontMetrics(panel->Text2->font()).lineSpacing();
    EXPECT_GE(logLines, 8);
}

TEST_F(MainWindowTest, aWorkflowButtonShowsTheFrameAroundIt)
{
    clickSplash();
    int changes = 0;
    QObject::connect(panel, &ZUZUDEZ1::guideStepChanged, [&changes] { ++changes; });
    // Command10 moves the guide to step 1 and shows frame 0; Check3 hides it and shows frame 20
    // instead. Each click emits guideStepChanged once, two in all.
    panel->Command10->click();
    EXPECT_EQ(st.run.GuideStep, 1);
    EXPECT_TRUE(panel->Shape_2[0]->isVisible());
    EXPECT_EQ(panel->Shape_2[0]->geometry(), panel->pxRect(app::guideFrameRect(0)));
    panel->Check3->click();
    EXPECT_FALSE(panel->Shape_2[0]->isVisible());
    EXPECT_TRUE(panel->Shape_2[20]->isVisible());
    EXPECT_TRUE(panel->checked("Check3"));
    EXPECT_EQ(changes, 2);
}

TEST_F(MainWindowTest, aClickDuringARunningCommandIsIgnored)
{
    clickSplash();
    // The replaced handler clicks Command29 while Command10 is still running; the log staying
    // visible shows that the nested click was ignored, and busy() is false again once the command
    // returns.
    commands.add("Command10", [this](model::State&) { panel->Command29->click(); });
    panel->Command10->click();
    EXPECT_TRUE(panel->Text2->isVisible());
    EXPECT_FALSE(commands.busy());
}

// Posts a left click (press and release) at the centre of `w`, as the window
// system queues one.
void postClick(QWidget* w)
{
    const QPointF at = QRectF(w->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QApplication::postEvent(
            w, new QMouseEvent(type, at, w->mapToGlobal(at), Qt::LeftButton,
                               type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                               Qt::NoModifier));
}

// A double click on "Get Data" read the drawing twice: the second click,
// queued while the first command ran, was delivered after it returned.
TEST_F(MainWindowTest, clicksQueuedWhileACommandRunsAreDroppedWhenItReturns)
{
    clickSplash();
    postClick(panel->Command29);
    QApplication::processEvents();
    ASSERT_FALSE(panel->Text2->isVisible()) << "a queued click outside a command runs";
    // This click toggles the log back on, so the command below starts with the log visible.
    panel->Command29->click();

    QPushButton elsewhere("elsewhere");
    elsewhere.show();
    int elsewhereClicks = 0;
    QObject::connect(&elsewhere, &QPushButton::clicked, [&] { ++elsewhereClicks; });
    int runs = 0;
    commands.add("Command10", [&](model::State&) {
        ++runs;
        postClick(panel->Command29);
        postClick(panel->Command10);
        postClick(&elsewhere);
    });
    panel->Command10->click();
    QApplication::processEvents();
    // The queued clicks on Command10 and Command29 were dropped: one run, and the log is still
    // visible. The click queued for another window still arrived.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(panel->Text2->isVisible()) << "the queued click on Text Window ran";
    EXPECT_EQ(elsewhereClicks, 1) << "input for other windows is delivered";

    // Moving into a list runs its focus handling; what the user does next is kept.
    postClick(panel->Command29);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus event is sent synchronously after the click was posted; the click is still
    // delivered afterwards and hides the log.
    QApplication::sendEvent(panel->Combo5, &focus);
    QApplication::processEvents();
    EXPECT_FALSE(panel->Text2->isVisible());
}

// "Edit" on a drawing with many crossings logged one error line after
// another, each shown and repainted at once, and spent minutes on that.
TEST_F(MainWindowTest, aLongRunOfLogLinesIsShownAFewTimesAndWhollyAtTheEnd)
{
    clickSplash();
    struct PaintCount : QObject {
        QObject* log = nullptr;
        int paints = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // Counts only Paint events reaching the log's viewport; the filter passes every event
            // through.
            paints += o == log && e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } count;
    count.log = panel->Text2->viewport();
    qApp->installEventFilter(&count);
    constexpr int kLines = 2000;
    commands.add("Command10", [this](model::State&) {
        for (int k = 1; k <= kLines; ++k)
            model::LogMsg(*panel, "intersection error (error #3) " + std::to_string(k));
    });
    panel->Command10->click();
    qApp->removeEventFilter(&count);
    // 2000 lines logged inside one command must cause fewer than 200 paints of the log.
    EXPECT_LT(count.paints, kLines / 10);
    // Every line the command logged stays in the box after it ends.
    const QStringList shown = panel->Text2->toPlainText().split('\n');
    // The log text begins with a line break, so splitting it gives one empty first entry plus the
    // 2000 logged lines.
    ASSERT_EQ(shown.size(), kLines + 1);
    EXPECT_EQ(shown[1], "intersection error (error #3) 1");
    EXPECT_EQ(shown.back(), "intersection error (error #3) 2000");
}

// A loop of 100,000 lines spent most of its time repainting a progress bar
// that showed the same value.
TEST_F(MainWindowTest, theProgressDisplaysRepaintOnlyWhenTheShownValueChanges)
{
    clickSplash();
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } count;
    qApp->installEventFilter(&count);
    const auto show = [&](int percent, const char* activity) {
        count.paints = 0;
        panel->setPBar(percent);
        // The label is given the value clamped to 0..100, matching what the bar shows.
        panel->setPLabel(std::to_string(std::clamp(percent, 0, 100)));
        panel->setStatusPane(activity);
        return count.paints;
    };
    EXPECT_GT(show(56, " Scan Package"), 0);
    // The same value and activity again cause no paint; 120 is shown as 100, so a later 100
    // repaints nothing, while changing the activity text alone does paint.
    EXPECT_EQ(show(56, " Scan Package"), 0);
    EXPECT_GT(show(120, " Scan Package"), 0);
    EXPECT_EQ(show(100, " Scan Package"), 0) << "120 is shown as 100";
    EXPECT_GT(show(100, "Ready"), 0);
    qApp->removeEventFilter(&count);
    EXPECT_EQ(panel->PBar(), 100);
    EXPECT_EQ(panel->StatusPanels[2]->text(), "100");
}

TEST_F(MainWindowTest, commandsDriveTheDisplaysByName)
{
    clickSplash();
    model::LogMsg(*panel, "Start...");
    model::LogMsg(*panel, "Get data...");
    // LogMsg puts a CR LF before each line in LogBox, while the text box shows a plain line break.
    EXPECT_EQ(panel->LogBox(), "\r\nStart...\r\nGet data...");
    EXPECT_EQ(panel->Text2->toPlainText(), "\nStart...\nGet data...");
    panel->setStatusPane(" Scan Package");
    model::Progress progress(panel, nullptr, {});
    progress.begin();
    // A step of 56 out of 100 returns false here and shows 56 on the bar and in status panel 2.
    EXPECT_FALSE(progress.step(56, 100));
    EXPECT_EQ(panel->ProgressBar1->value(), 56);
    EXPECT_EQ(panel->StatusPanels[2]->text(), "56");
    EXPECT_EQ(panel->StatusPanels[0]->text(), " Scan Package");

    panel->setEnabled("Command12", true);
    EXPECT_TRUE(panel->Command12->isEnabled());
    EXPECT_TRUE(panel->enabled("Command12"));
    panel->setEntries("Combo4", {"SEWER", "sewer-2"});
    // setEntries fills the list without choosing an entry, so LayCombo stays empty until choose()
    // picks index 1.
    EXPECT_EQ(panel->LayCombo(), "");
    panel->choose("Combo4", 1);
    EXPECT_EQ(panel->LayCombo(), "sewer-2");
    panel->setText("Combo5", "plan.dxf");
    EXPECT_EQ(panel->Combo5->currentText(), "plan.dxf");
    // Index 2 is past the two entries and throws out_of_range; Command7 is not a panel control and
    // throws invalid_argument.
    EXPECT_THROW(panel->choose("Combo4", 2), std::out_of_range);
    EXPECT_THROW(panel->setEnabled("Command7", true), std::invalid_argument);
    panel->setFocus("Command10");
    EXPECT_EQ(panel->focused(), "Command10");
}

} // namespace
