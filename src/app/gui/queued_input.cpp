// InputDrop: the clicks and keys that queued up while a command ran,
// dropped when it returns.
#include "app/gui/queued_input.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace app::gui {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

// Swallows user input for one window: at the window-system level (the
// window's QWindow) and for events posted to its widgets.
class InputDrop : public QObject {
public:
    explicit InputDrop(QWidget& window) : m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isUserInput(event->type()))
            return false;
        if (const auto* w = qobject_cast<QWidget*>(watched))
            return w->window() == &m_window;
        if (const auto* w = qobject_cast<QWindow*>(watched))
            return w == m_window.windowHandle();
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void dropQueuedInput(QWidget& window)
{
    InputDrop drop(*window.window());
    QCoreApplication::instance()->installEventFilter(&drop);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&drop);
}

} // namespace app::gui
