// The places of the main window and the drawing window kept for the next
// start, and a remembered place that the screen no longer holds.
#include "app/commands.h"
#include "app/gui/main_window.h"
#include "app/gui/window_places.h"
#include "model/state.h"
#include "platform/cad/gui/drawing_window.h"
#include "support/fixtures.h"
#include "support/recorder.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One start of the program's windows.
struct Start {
    model::State st;
    testsupport::ScriptedDialogs dialogs;
    cad::Application host;
    app::Commands commands = app::standardCommands();
    app::gui::kuldofrm window{st, commands};
    cad::gui::DrawingWindow drawing{host, &st.cad.host, dialogs};

    explicit Start(QSettings& places)
    {
        app::gui::openWindows(window, drawing, places);
        QApplication::processEvents();
    }
};

TEST(WindowPlaces, bothWindowsOpenWhereTheyWereAtTheLastEnd)
{
    const QString file =
        QString::fromStdString((testsupport::scratchDir() / "windows.ini").string());
    {
        QSettings places(file, QSettings::IniFormat);
        Start first(places);
        first.window.setGeometry(40, 30, 600, 300);
        first.drawing.setGeometry(200, 280, 500, 300);
        app::gui::rememberWindows(first.window, first.drawing, places);
    }
    QSettings places(file, QSettings::IniFormat);
    Start next(places);
    EXPECT_EQ(next.window.geometry(), QRect(40, 30, 600, 300));
    EXPECT_EQ(next.drawing.geometry(), QRect(200, 280, 500, 300));
    EXPECT_TRUE(next.drawing.isVisible());
}

TEST(WindowPlaces, aPlaceOffTheScreenIsBroughtBackOntoIt)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QSettings places(QString::fromStdString((testsupport::scratchDir() / "windows.ini").string()),
                     QSettings::IniFormat);
    places.setValue("main/position", QPoint(-4000, 20));
    places.setValue("main/size", QSize(500, 250));
    places.setValue("drawing/position", free.bottomRight() + QPoint(3000, 3000));
    places.setValue("drawing/size", QSize(400, 300));
    Start start(places);
    const QRect main = start.window.frameGeometry();
    const QRect drawing = start.drawing.frameGeometry();
    EXPECT_TRUE(free.contains(main));
    EXPECT_EQ(main.topLeft(), QPoint(free.left(), 20)) << "moved the least";
    EXPECT_EQ(start.window.size(), QSize(500, 250));
    EXPECT_TRUE(free.contains(drawing));
    EXPECT_EQ(drawing.bottomRight(), free.bottomRight());
    EXPECT_EQ(start.drawing.size(), QSize(400, 300));
}

} // namespace
