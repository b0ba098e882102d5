// The program as it starts (main window and drawing window, placed as the
// program places them) on the sample drawing, on a real X screen of a set
// size: CTest runs these under a virtual X display of 1280x1024, 1600x1200
// and 1920x1080 (KULDO_SCREEN names the size); the offscreen runs skip them.
// With KULDO_SCREENSHOTS naming a folder, the run also writes the pictures
// of the README there (tools/screenshots).
#include "app/commands.h"
#include "app/gui/main_window.h"
#include "app/gui/window_places.h"
#include "app/gui/command_panel.h"
#include "model/state.h"
#include "panel_checks.h"
#include "platform/cad/gui/drawing_window.h"
#include "support/fixtures.h"
#include "support/recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Runs the event loop until both windows are on the screen (at most a few
// seconds: a window manager may take a moment).
bool exposed(const QWidget& a, const QWidget& b)
{
    for (int k = 0; k < 100; ++k) {
        if (a.windowHandle()->isExposed() && b.windowHandle()->isExposed())
            return true;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return false;
}

void click(QWidget* w)
{
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

TEST(ProgramOnScreen, theWindowsShareTheScreenAndEveryControlCanBeRead)
{
    const QString size = qEnvironmentVariable("KULDO_SCREEN");
    if (size.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "runs on an X display of the size KULDO_SCREEN names";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), size);

    // As the program starts, with places never remembered.
    model::State st;
    testsupport::ScriptedDialogs dialogs;
    st.dialogs = &dialogs;
    cad::Application host;
    app::Commands commands = app::standardCommands();
    app::gui::kuldofrm window(st, commands);
    cad::gui::DrawingWindow drawing(host, &st.cad.host, dialogs);
    st.run.CfgFile = testsupport::fixture("kuldo_default.cfg").string();
    host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
    const auto scratch = testsupport::scratchDir();
    QSettings places(QString::fromStdString((scratch / "windows.ini").string()),
                     QSettings::IniFormat);
    app::gui::openWindows(window, drawing, places);
    ASSERT_TRUE(exposed(window, drawing));

    click(window.Picture1);
    click(window.ZUZUDEZ11->Command10);
    click(window.ZUZUDEZ11->Command16);
    click(window.ZUZUDEZ11->Command12);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{});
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

    const QString shots = qEnvironmentVariable("KULDO_SCREENSHOTS");
    if (!shots.isEmpty()) {
        QScreen* s = QGuiApplication::primaryScreen();
        const QRect both = main.united(draw);
        EXPECT_TRUE(s->grabWindow(0, main.x(), main.y(), main.width(), main.height())
                        .save(shots + QStringLiteral("/panel.png")));
        EXPECT_TRUE(s->grabWindow(0, both.x(), both.y(), both.width(), both.height())
                        .save(shots + QStringLiteral("/windows.png")));
    }
}

} // namespace
