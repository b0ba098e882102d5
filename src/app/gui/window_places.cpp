#include "app/gui/window_places.h"

#include "app/window_place.h"
#include "platform/cad/gui/drawing_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <optional>

namespace app::gui {

namespace {

const QString kMain = QStringLiteral("main");
const QString kDrawing = QStringLiteral("drawing");

ScreenRect screenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRect qRect(const ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }

// The free area of the screen that shows `at`, or of the primary screen.
QRect freeArea(QPoint at)
{
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// What the window manager's frame adds around the window (nothing known
// before the window is shown).
QMargins frameOf(const QWidget& w)
{
    const QRect outer = w.frameGeometry();
    const QRect inner = w.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// A remembered frame: its position and the client size with `frame` around it.
std::optional<QRect> remembered(QSettings& places, const QString& window, const QMargins& frame)
{
    const QVariant pos = places.value(window + QStringLiteral("/position"));
    const QVariant size = places.value(window + QStringLiteral("/size"));
    if (!pos.canConvert<QPoint>() || !size.canConvert<QSize>() || size.toSize().isEmpty())
        return std::nullopt;
    return QRect(pos.toPoint(), size.toSize().grownBy(frame));
}

// Puts the window's frame at `outer`.
void put(QWidget& w, const QRect& outer, const QMargins& frame)
{
    w.move(outer.topLeft());
    w.resize(outer.size().shrunkBy(frame));
}

void remember(const QWidget& w, const QString& window, QSettings& places)
{
    places.setValue(window + QStringLiteral("/position"), w.pos());
    places.setValue(window + QStringLiteral("/size"), w.size());
}

} // namespace

QString windowPlacesFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/kuldo/windows.ini");
}

void openWindows(QWidget& main, cad::gui::DrawingWindow& drawing, QSettings& places)
{
    if (const auto r = remembered(places, kMain, frameOf(main))) {
        put(main, qRect(ontoScreen(screenRect(freeArea(r->center())), screenRect(*r))),
            frameOf(main));
    } else {
        main.move(freeArea(main.frameGeometry().center()).topLeft());
    }
    main.show();

    // The drawing window's frame is taken to be as the main window's.
    const QMargins frame = frameOf(main);
    QRect outer;
    if (const auto r = remembered(places, kDrawing, frame)) {
        outer = qRect(ontoScreen(screenRect(freeArea(r->center())), screenRect(*r)));
    } else {
        const QRect mainFrame = main.frameGeometry();
        const QSize wanted = drawing.size().grownBy(frame);
        outer = qRect(drawingWindowPlace(screenRect(freeArea(mainFrame.center())),
                                         screenRect(mainFrame), {wanted.width(), wanted.height()}));
    }
    put(drawing, outer, frame);
    drawing.open();
}

void rememberWindows(const QWidget& main, const QWidget& drawing, QSettings& places)
{
    remember(main, kMain, places);
    remember(drawing, kDrawing, places);
    places.sync();
}

} // namespace app::gui
