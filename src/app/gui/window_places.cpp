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

// The least frame a window opens at: its minimum size, or, for a window
// without one (the main window), half its default size, below which it
// shows too little to work in; with `frame` around it.
ScreenSize leastOf(const QWidget& w, const QMargins& frame)
{
    QSize least = w.minimumSize().expandedTo(w.minimumSizeHint());
    if (least.isEmpty())
        least = least.expandedTo(w.size() / 2);
    least = least.grownBy(frame);
    return {least.width(), least.height()};
}

// A remembered frame: its position and the client size with `frame` around
// it, both brought within reach before anything is computed on them. None
// when the file holds no place, or a size below `least` or beyond the free
// area of the screen the place lies on: the window then opens as the first
// time, at its default size in its default place.
std::optional<QRect> remembered(QSettings& places, const QString& window, const QMargins& frame,
                                ScreenSize least)
{
    const QVariant pos = places.value(window + QStringLiteral("/position"));
    const QVariant size = places.value(window + QStringLiteral("/size"));
    if (!pos.canConvert<QPoint>() || !size.canConvert<QSize>())
        return std::nullopt;
    const QPoint p = pos.toPoint();
    const QSize s = size.toSize();
    const ScreenRect client = withinReach({p.x(), p.y(), s.width(), s.height()});
    const QRect outer(QPoint(client.x, client.y),
                      QSize(client.width, client.height).grownBy(frame));
    if (!usableSize(screenRect(outer), least, screenRect(freeArea(outer.center()))))
        return std::nullopt;
    return outer;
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

// The frame a window of least frame `least` opens in: its remembered place
// brought onto a screen clear of the main window, or without one the place
// `beside` gives it on the main window's screen. A remembered place that
// would cover the main window and fits on no side it lay on goes where
// `beside` puts a window wanting its remembered size, or, for a window
// filling the space beside the main window, the whole screen.
// beside(screen's free area, main window's frame, wanted frame).
template <typename Beside>
QRect openingPlace(QSettings& places, const QString& window, const QMargins& frame,
                   ScreenSize least, bool fills, ScreenSize standard, const QWidget& main,
                   Beside&& beside)
{
    const ScreenRect mainFrame = screenRect(main.frameGeometry());
    if (const auto r = remembered(places, window, frame, least)) {
        const ScreenRect screen = screenRect(freeArea(r->center()));
        const ScreenSize wanted =
            fills ? ScreenSize{screen.width, screen.height} : ScreenSize{r->width(), r->height()};
        return qRect(rememberedPlace(screen, mainFrame, screenRect(*r), least, wanted));
    }
    const ScreenRect screen = screenRect(freeArea(main.frameGeometry().center()));
    return qRect(
        beside(screen, mainFrame, fills ? ScreenSize{screen.width, screen.height} : standard));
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
    // Shown first, so that the frame the platform adds is known where it
    // can be; its size stays the default one until a remembered one replaces it.
    const QSize standard = main.size();
    main.show();
    const QMargins mainFrame = frameOf(main);
    main.resize(standard);
    // Without a usable remembered place: at the top left corner of the
    // screen's free area, no larger than it.
    const QRect free = freeArea(main.frameGeometry().center());
    const QRect place = remembered(places, kMain, mainFrame, leastOf(main, mainFrame))
                            .value_or(QRect(free.topLeft(), standard.grownBy(mainFrame)));
    put(main, qRect(ontoScreen(screenRect(freeArea(place.center())), screenRect(place))),
        mainFrame);

    // The drawing window's frame is taken to be as the main window's.
    const QMargins frame = frameOf(main);
    const QSize wanted = drawing.size().grownBy(frame);
    put(drawing,
        openingPlace(places, kDrawing, frame, leastOf(drawing, frame), false,
                     {wanted.width(), wanted.height()}, main,
                     [](ScreenRect screen, ScreenRect mainFrame, ScreenSize want) {
                         return drawingWindowPlace(screen, mainFrame, want);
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
    const QRect outer = openingPlace(
        m_places, name, frame, least, kFilling.contains(name), {size.width(), size.height()},
        m_main, [&](ScreenRect screen, ScreenRect mainFrame, ScreenSize wanted) {
            return secondaryWindowPlace(screen, mainFrame, wanted, least);
        });
    put(*w, outer, frame);
    return false;
}

} // namespace app::gui
