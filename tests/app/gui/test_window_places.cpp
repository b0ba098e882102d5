// The places of the main window and the drawing window kept for the next
// start, and a remembered place that the screen no longer holds.
#include "app/gui/window_places.h"
#include "main_and_drawing.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QFile>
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
        first.drawing.setGeometry(200, 340, 500, 300); // below the main window
        app::gui::rememberWindows(first.window, first.drawing, places);
    }
    QSettings places(file, QSettings::IniFormat);
    Start next(places);
    EXPECT_EQ(next.window.geometry(), QRect(40, 30, 600, 300));
    EXPECT_EQ(next.drawing.geometry(), QRect(200, 340, 500, 300));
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

QString placesFile(const char* name)
{
    return QString::fromStdString((testsupport::scratchDir() / name).string());
}

// The main window remembered 1x1 or 40x30 opened that small, the command
// panel out of sight; values at the end of an int overflowed while the
// place was worked out (UBSan). Each opens at the main window's default
// size, wholly on the screen, the drawing window beside it.
TEST(WindowPlaces, aMainWindowRememberedTooSmallOrOutOfRangeOpensWholeAtItsDefaultSize)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QSize standard;
    {
        testsupport::MainAndDrawing fresh;
        standard = fresh.window.size();
    }
    struct Case {
        const char* what;
        QString position, size; // as the file holds them
    };
    const Case cases[] = {
        {"1x1", "@Point(40 30)", "@Size(1 1)"},
        {"40x30", "@Point(40 30)", "@Size(40 30)"},
        {"2^31 - 1", "@Point(2147483647 2147483647)", "@Size(2147483647 2147483647)"},
        {"2^31", "@Point(2147483648 -2147483649)", "@Size(2147483648 2147483648)"},
        {"the least int", "@Point(-2147483648 -2147483648)", "@Size(-2147483648 -2147483648)"},
    };
    for (const Case& c : cases) {
        const QString file = placesFile("windows.ini");
        QFile::remove(file);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("[main]\nposition=%1\nsize=%2\n[drawing]\nposition=%1\n"
                                   "size=%2\n")
                        .arg(c.position, c.size)
                        .toUtf8());
        }
        QSettings places(file, QSettings::IniFormat);
        Start start(places);
        const QRect main = start.window.frameGeometry();
        const QRect drawing = start.drawing.frameGeometry();
        // The default size, or as much of it as the screen holds with the frame.
        const QSize frame = main.size() - start.window.size();
        EXPECT_EQ(start.window.size(), standard.boundedTo(free.size() - frame)) << c.what;
        EXPECT_TRUE(free.contains(main)) << c.what;
        EXPECT_TRUE(free.contains(drawing)) << c.what;
        EXPECT_FALSE(main.intersects(drawing)) << c.what;
    }
}

// A secondary window as the program shows one: known by its object name,
// no smaller than its minimum.
struct Secondary : QWidget {
    Secondary(const char* name, QSize standard)
    {
        setObjectName(QString::fromLatin1(name));
        setMinimumSize(200, 150);
        resize(standard);
    }
};

// A grid window remembered at (-2000, -2000) and a profile window
// remembered 3000x2000 opened at (0, 0) over the whole command panel. Each
// remembered place that would cover the panel, or whose size is too small or
// too large for the screen, opens wholly on the screen beside the panel.
TEST(WindowPlaces, aSecondaryWindowRememberedOverThePanelOrOffTheScreenOpensBesideIt)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QSettings places(placesFile("windows.ini"), QSettings::IniFormat);
    struct Case {
        const char* name;
        QPoint position;
        QSize size;
    };
    const Case cases[] = {
        {"Form3", {-2000, -2000}, {400, 300}},                         // the grid
        {"Form2", {0, 0}, {3000, 2000}},                               // the profile
        {"Form1", {100, 40}, {400, 300}},                              // over the panel
        {"Form4", {50, 50}, {1, 1}},                                   // no size
        {"Form5", {50, 50}, {40, 30}},                                 // below its minimum
        {"Form7", {2147483647, 2147483647}, {2147483647, 2147483647}}, // 2^31 - 1
    };
    for (const Case& c : cases) {
        places.setValue(QStringLiteral("%1/position").arg(QLatin1String(c.name)), c.position);
        places.setValue(QStringLiteral("%1/size").arg(QLatin1String(c.name)), c.size);
    }
    Start start(places);
    start.window.setGeometry(free.x(), free.y(), 600, 300);
    QApplication::processEvents();
    app::gui::SecondaryPlaces secondary(start.window, places);
    const QRect main = start.window.frameGeometry();
    for (const Case& c : cases) {
        Secondary w(c.name, {420, 320});
        w.show();
        QApplication::processEvents();
        const QRect r = w.frameGeometry();
        EXPECT_TRUE(free.contains(r)) << c.name;
        EXPECT_FALSE(r.intersects(main)) << c.name;
        EXPECT_GE(r.width(), 200) << c.name;
        EXPECT_GE(r.height(), 150) << c.name;
        w.hide();
    }
}

} // namespace
