// Window places (openWindows, rememberWindows, SecondaryPlaces): where the
// program's windows open on the screen, and their places kept for next time.
#include "app/gui/window_places.h"

#include "app/window_place.h"
#include "platform/cad/gui/drawing_window.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace app::gui {

namespace {

const QString kMain = QStringLiteral("main");
const QString kDrawing = QStringLiteral("drawing");
// The secondary windows by object name; the name is also their key in the file.
const QStringList kSecondary{QStringLiteral("Form1"), QStringLiteral("Form2"),
                             QStringLiteral("Form3"), QStringLiteral("Form4"),
                             QStringLiteral("Form5"), QStringLiteral("Form6"),
                             QStringLiteral("Form7")};
// The secondary windows that open filling the largest free space beside the
// main window: the profile window shows a sheet, the more of it the better.
const QStringList kFilling{QStringLiteral("Form2")};
// Set on a secondary window once it has been put in its place: a window shown
// again (the as-built table hides on closing) stays where it is.
const char* const kPlaced = "kuldoPlaced";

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

// The least frame of `w`, with `frame` around it.
ScreenSize leastOf(const QWidget& w, const QMargins& frame)
{
    const QSize least = w.minimumSize().expandedTo(w.minimumSizeHint()).grownBy(frame);
    return {least.width(), least.height()};
}

// The frame a window of least frame `least` opens in: its remembered place
// brought onto a screen clear of the main window, or without one the place
// `beside` gives it on the main window's screen (beside(screen's free area,
// main window's frame)).
template <typename Beside>
QRect openingPlace(QSettings& places, const QString& window, const QMargins& frame,
                   ScreenSize least, const QWidget& main, Beside&& beside)
{
    const QRect mainFrame = main.frameGeometry();
    if (const auto r = remembered(places, window, frame))
        return qRect(rememberedPlace(screenRect(freeArea(r->center())), screenRect(mainFrame),
                                     screenRect(*r), least));
    return qRect(beside(screenRect(freeArea(mainFrame.center())), screenRect(mainFrame)));
}

// The widget when it is one of the secondary windows.
QWidget* secondaryWindow(QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    return w != nullptr && w->isWindow() && kSecondary.contains(w->objectName()) ? w : nullptr;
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
    const QSize wanted = drawing.size().grownBy(frame);
    put(drawing,
        openingPlace(
            places, kDrawing, frame, leastOf(drawing, frame), main,
            [&](ScreenRect screen, ScreenRect mainFrame) {
                return drawingWindowPlace(screen, mainFrame, {wanted.width(), wanted.height()});
            }),
        frame);
    drawing.open();
}

void rememberWindows(const QWidget& main, const QWidget& drawing, QSettings& places)
{
    remember(main, kMain, places);
    remember(drawing, kDrawing, places);
    places.sync();
}

SecondaryPlaces::SecondaryPlaces(const QWidget& main, QSettings& places)
    : m_main(main), m_places(places)
{
    QCoreApplication::instance()->installEventFilter(this);
}

SecondaryPlaces::~SecondaryPlaces() { QCoreApplication::instance()->removeEventFilter(this); }

void SecondaryPlaces::rememberOpen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (secondaryWindow(w) != nullptr && w->isVisible() && w->property(kPlaced).toBool())
            remember(*w, w->objectName(), m_places);
    m_places.sync();
}

bool SecondaryPlaces::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous())
        return false;
    QWidget* w = secondaryWindow(watched);
    if (w == nullptr)
        return false;
    const QString name = w->objectName();
    if (type == QEvent::Hide) {
        if (w->property(kPlaced).toBool())
            remember(*w, name, m_places);
        return false;
    }
    if (w->property(kPlaced).toBool())
        return false;
    w->setProperty(kPlaced, true);
    // Shown for the first time: the frame is not known yet; it is taken to
    // be as the main window's.
    const QMargins frame = frameOf(m_main);
    const QSize size = w->size().grownBy(frame);
    const ScreenSize least = leastOf(*w, frame);
    const bool fills = kFilling.contains(name);
    const QRect outer = openingPlace(
        m_places, name, frame, least, m_main, [&](ScreenRect screen, ScreenRect mainFrame) {
            const ScreenSize wanted = fills ? ScreenSize{screen.width, screen.height}
                                            : ScreenSize{size.width(), size.height()};
            return secondaryWindowPlace(screen, mainFrame, wanted, least);
        });
    put(*w, outer, frame);
    return false;
}

} // namespace app::gui
