// The handlers of the secondary windows run as commands: through the one
// command boundary (app/commands.h), named for the user by the window's
// title and what started them ("Syncronize with Excel: OK").
#pragma once

#include <QString>

#include <functional>
#include <string>

class QAbstractButton;
class QObject;
class QWidget;

namespace model {
struct State;
}

namespace app::gui {

// What the user calls a control: a button's or an action's text without its
// shortcut mark, the chosen tab's text, else the control's object name; the
// empty text for none.
[[nodiscard]] QString controlCaption(const QObject* control);

// What names the closing of a window in the messages.
inline const QString kClosingWindow = QStringLiteral("closing the window");

// Runs `handler` inside app::runCommand under the name "<window's title>:
// <what>" (the title alone when `what` is empty); true when it ran to its
// end.
bool runWindowCommand(model::State& st, const QWidget& window, const QString& what,
                      const std::function<void()>& handler);

// Clicks on `button` run `handler` as a command of `window`, named by the
// button's caption.
void connectCommand(model::State& st, QWidget& window, QAbstractButton& button,
                    std::function<void()> handler);

} // namespace app::gui
