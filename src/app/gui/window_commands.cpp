// Window commands (runWindowCommand, connectCommand): the secondary windows'
// handlers run through the command boundary, named by window and control.
#include "app/gui/window_commands.h"

#include "app/commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QTabBar>
#include <QWidget>

namespace app::gui {

// Checks for a button first, then an action, then a tab bar. Removing '&' drops the shortcut mark,
// so "&OK " gives "OK". Any other object, or an empty caption, falls back to the object name.
QString controlCaption(const QObject* control)
{
    if (control == nullptr)
        return {};
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        caption = button->text();
    else if (const auto* action = qobject_cast<const QAction*>(control))
        caption = action->text();
    else if (const auto* tabs = qobject_cast<const QTabBar*>(control))
        caption = tabs->tabText(tabs->currentIndex());
    caption = caption.remove(QLatin1Char('&')).trimmed();
    return caption.isEmpty() ? control->objectName() : caption;
}

bool runWindowCommand(model::State& st, const QWidget& window, const QString& what,
                      const std::function<void()>& handler)
{
    // A window titled "Syncronize with Excel " with what = "OK" gives "Syncronize with Excel: OK".
    // Trimming the title first keeps the space away from the colon.
    QString title = window.windowTitle().trimmed();
    if (!what.isEmpty())
        title += QStringLiteral(": ") + what;
    return runCommand(st, title.toStdString(), handler);
}

void connectCommand(model::State& st, QWidget& window, QAbstractButton& button,
                    std::function<void()> handler)
{
    // The window is the connection's context, so clicks are dropped once it is destroyed. The
    // caption is read at each click, so the button's current text names the command.
    QObject::connect(&button, &QAbstractButton::clicked, &window,
                     [&st, &window, &button, handler = std::move(handler)] {
                         runWindowCommand(st, window, controlCaption(&button), handler);
                     });
}

} // namespace app::gui
