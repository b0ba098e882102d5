// The program on a real X screen, for the tests that run under a virtual X
// display of a set size (KULDO_SCREEN names it; the offscreen runs skip
// them): the main window and the drawing window opened in their places on a
// drawing, clicks on their controls, waiting for windows to show, and the
// pictures of the README taken of the screen.
#pragma once

#include "app/gui/command_panel.h"
#include "app/gui/window_places.h"
#include "main_and_drawing.h"
#include "support/fixtures.h"
#include "support/gui/mouse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>

namespace testsupport {

// Runs the event loop until the windows are on the screen (at most five
// seconds: a window manager, or an X server busy with other runs, may take a
// moment). Counting rounds of the loop instead gave up within milliseconds
// when no event was waiting, and the test failed on a loaded machine.
inline bool exposed(std::initializer_list<const QWidget*> windows)
{
    QElapsedTimer waited;
    waited.start();
    while (!std::all_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->windowHandle() != nullptr && w->windowHandle()->isExposed();
    })) {
        if (waited.elapsed() > 5000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

inline void click(QWidget* w)
{
    leftClick(*w, QRectF(w->rect()).center());
    QApplication::processEvents();
}

// The program as it starts, with places never remembered: the drawing open
// (the sample, or the one `write` writes into the test's scratch folder),
// both windows placed.
struct OnScreen : MainAndDrawing {
    std::filesystem::path scratch = scratchDir();
    QSettings places{QString::fromStdString((scratch / "windows.ini").string()),
                     QSettings::IniFormat};

    explicit OnScreen(
        const std::function<std::filesystem::path(const std::filesystem::path&)>& write = {})
    {
        // A copy: the windows write the settings file when they close.
        st.run.CfgFile = settingsCopy(scratch).string();
        host.Documents().Open(write ? write(scratch)
                                    : std::filesystem::path(KULDO_SOURCE_DIR)
                                          / "examples/sample.dxf");
        app::gui::openWindows(window, drawing, places);
    }
    // "Start", "Get Data" and "Solve" clicked.
    void solve()
    {
        click(window.Picture1);
        click(window.ZUZUDEZ11->Command10);
        click(window.ZUZUDEZ11->Command16);
        click(window.ZUZUDEZ11->Command12);
    }
};

// The visible window of the program with that object name; nullptr when none is.
inline QWidget* windowNamed(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

// The part `r` of the screen written as `file` into the folder
// KULDO_SCREENSHOTS names (the README's pictures); nothing without one.
inline void screenshot(const QRect& r, const QString& file)
{
    const QString shots = qEnvironmentVariable("KULDO_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    EXPECT_TRUE(QGuiApplication::primaryScreen()
                    ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
                    .save(shots + QStringLiteral("/") + file))
        << file.toStdString();
}

// Whether the test runs on the X screen KULDO_SCREEN names.
inline bool onTheNamedScreen()
{
    return !qEnvironmentVariable("KULDO_SCREEN").isEmpty()
           && QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace testsupport
