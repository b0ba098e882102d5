// The program as it starts (main window and drawing window, placed as the
// program places them) on the sample drawing, on a real X screen of a set
// size: CTest runs these under a virtual X display of 1280x1024, 1600x1200
// and 1920x1080 (KULDO_SCREEN names the size); the offscreen runs skip them.
// Then the secondary windows the panel's commands open, beside the main
// window and, once moved and closed, where the user left them (brought
// wholly onto the screen, clear of the main window, when left partly off it). With
// KULDO_SCREENSHOTS naming a folder, the run also writes the pictures of the
// README there (tools/screenshots) and one of the screen with every window.
#include "app/gui/program_windows.h"
#include "on_screen.h"
#include "panel_checks.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>
#include <utility>

namespace {

using testsupport::click;
using testsupport::exposed;
using testsupport::OnScreen;
using testsupport::onTheNamedScreen;
using testsupport::windowNamed;

TEST(ProgramOnScreen, theWindowsShareTheScreenAndEveryControlCanBeRead)
{
    if (!onTheNamedScreen())
        GTEST_SKIP() << "runs on an X display of the size KULDO_SCREEN names";
    const QString size = qEnvironmentVariable("KULDO_SCREEN");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), size);

    OnScreen p;
    app::gui::kuldofrm& window = p.window;
    cad::gui::DrawingWindow& drawing = p.drawing;
    ASSERT_TRUE(exposed({&window, &drawing}));
    p.solve();
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{});
    EXPECT_EQ(window.ZUZUDEZ11->Combo4->currentText(), "SEWER");
    const QRect main = window.frameGeometry();
    const QRect draw = drawing.frameGeometry();
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(free.contains(main)) << size.toStdString();
    EXPECT_TRUE(free.contains(draw)) << size.toStdString();
    EXPECT_FALSE(main.intersects(draw)) << size.toStdString();
    if (screen.width() < 1500)
        EXPECT_GT(draw.top(), main.bottom()) << "on a narrow screen: below the panel";
    else
        EXPECT_GT(draw.left(), main.right()) << "beside the main window";
    EXPECT_GE(draw.width(), 640);
    EXPECT_GE(draw.height(), 480);
    EXPECT_EQ(testsupport::panelFaults(window), std::vector<std::string>{});

    testsupport::screenshot(main, QStringLiteral("panel.png"));
    testsupport::screenshot(main.united(draw), QStringLiteral("windows.png"));
}

// The program on the screen with its secondary windows placed as the
// program places them.
struct WithWindows : OnScreen {
    app::gui::SecondaryPlaces secondary{window, places};
    app::gui::ProgramWindows windows{st};
    WithWindows() { st.windows = &windows; }
};

// Clicks `button`; the window `name` it opens lies wholly on the screen,
// clear of the main window. Its frame (empty when it did not show).
QRect openedBesideThePanel(WithWindows& p, QPushButton* button, const char* name)
{
    click(button);
    const QWidget* w = windowNamed(name);
    if (w == nullptr || !exposed({w})) {
        ADD_FAILURE() << name << " is not shown";
        return {};
    }
    const QRect r = w->frameGeometry();
    EXPECT_FALSE(r.intersects(p.window.frameGeometry())) << name;
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(r)) << name;
    return r;
}

// The secondary windows once opened at the screen's corner, over the main
// window.
TEST(ProgramOnScreen, theSecondaryWindowsOpenBesideTheMainWindowAndWhereTheyWereLeft)
{
    if (!onTheNamedScreen())
        GTEST_SKIP() << "runs on an X display of the size KULDO_SCREEN names";
    WithWindows p;
    ASSERT_TRUE(exposed({&p.window, &p.drawing}));
    p.solve();
    const QRect main = p.window.frameGeometry();
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    app::gui::ZUZUDEZ1& panel = *p.window.ZUZUDEZ11;
    const std::pair<QPushButton*, const char*> cases[] = {
        {panel.Command11, "Form1"}, // Project
        {panel.Command14, "Form3"}, // SEWER
        {panel.Command13, "Form2"}, // View
        {panel.Command26, "Form4"}, // ..
        {panel.Command9, "Form5"},  // Asbuilt
        {panel.Command46, "Form7"}, // Import  Syncron
    };
    for (const auto& [button, name] : cases)
        ASSERT_FALSE(openedBesideThePanel(p, button, name).isEmpty()) << name;
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{});
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
        QString::fromStdString(p.scratch.string())
        + QStringLiteral("/secondary_windows_%1.png").arg(qEnvironmentVariable("KULDO_SCREEN"))));

    // The project window placed by `place`, closed, and opened again.
    const auto leftThenReopened = [&](const std::function<void(QWidget&)>& place) {
        QPointer<QWidget> project = windowNamed("Form1");
        place(*project);
        QApplication::processEvents();
        project->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(project.isNull());
        click(panel.Command11);
        return windowNamed("Form1");
    };

    // Moved, closed and opened again: where the user left it.
    QPoint left;
    const QWidget* again = leftThenReopened([&](QWidget& w) {
        left = free.bottomRight() - QPoint(w.width() + 40, w.height() + 60);
        w.move(left);
    });
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pos(), left);
    p.secondary.rememberOpen();
    EXPECT_EQ(p.places.value(QStringLiteral("Form1/position")).toPoint(), left);
    EXPECT_TRUE(p.places.contains(QStringLiteral("Form3/position")));

    // Left below the main window, hanging 160 pixels off the screen's lower
    // edge: it came back moved up over the main window; now it comes back
    // wholly on the screen and still below the main window.
    const QWidget* back = leftThenReopened([&](QWidget& w) {
        w.setGeometry(free.left() + 20, main.bottom() + 40, w.width(),
                      free.bottom() - main.bottom() + 120);
    });
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(exposed({back}));
    const QRect r = back->frameGeometry();
    EXPECT_TRUE(free.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    EXPECT_FALSE(r.intersects(main))
        << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    EXPECT_EQ(r.left(), free.left() + 20) << "where it was";
}

// A grid window remembered at (-2000, -2000) and a profile window
// remembered 3000x2000 opened at (0, 0) over the whole command panel; a
// window remembered 40x30 opened that small. The real windows, opened by
// their buttons, now open wholly on the screen beside the panel.
TEST(ProgramOnScreen, windowsRememberedOverThePanelOffTheScreenOrTooSmallOpenBesideIt)
{
    if (!onTheNamedScreen())
        GTEST_SKIP() << "runs on an X display of the size KULDO_SCREEN names";
    WithWindows p;
    const std::tuple<const char*, QPoint, QSize> remembered[] = {
        {"Form3", {-2000, -2000}, {700, 500}}, // the grid
        {"Form2", {0, 0}, {3000, 2000}},       // the profile
        {"Form1", {10, 10}, {40, 30}},         // the project window
    };
    for (const auto& [name, position, size] : remembered) {
        p.places.setValue(QStringLiteral("%1/position").arg(QLatin1String(name)), position);
        p.places.setValue(QStringLiteral("%1/size").arg(QLatin1String(name)), size);
    }
    ASSERT_TRUE(exposed({&p.window, &p.drawing}));
    p.solve();
    app::gui::ZUZUDEZ1& panel = *p.window.ZUZUDEZ11;
    const std::pair<QPushButton*, const char*> cases[] = {
        {panel.Command14, "Form3"}, // SEWER
        {panel.Command13, "Form2"}, // View
        {panel.Command11, "Form1"}, // Project
    };
    for (const auto& [button, name] : cases) {
        const QRect r = openedBesideThePanel(p, button, name);
        EXPECT_GT(r.width(), 200) << name;
        EXPECT_GT(r.height(), 150) << name;
    }
}

} // namespace
