// The places of the main window and the drawing window kept for the next
// start, and a remembered place that the screen no longer holds.
#include "app/gui/window_places.h"
#include "main_and_drawing.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One start of the program's windows.
struct Start : testsupport::MainAndDrawing {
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
