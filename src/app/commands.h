// The command dispatch: what runs when a control of the panel is used. A
// handler is registered under the control's name ("Command12") or, for
// events other than a click or a list choice, under the event's name
// ("Combo6_Change", "Combo5_GotFocus"). standardCommands() registers every
// command the program has; a control without a handler only moves the guide.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>

namespace model {
struct State;
class Panel;
} // namespace model

namespace app {

using Handler = std::function<void(model::State&)>;

class Commands {
public:
    void add(const std::string& name, Handler handler);
    bool has(const std::string& name) const;

    // A user's click, choice or other event on the panel. Ignored (false)
    // while another command runs. Otherwise a workflow control first moves
    // the guide to its step, then the handler runs inside runCommand, named
    // by its caption on the panel (else by its name).
    bool click(model::State& st, const std::string& name);

    // An event set off by the running command itself (a list's choice made
    // by program): its handler runs at once, nested in that command; errors
    // go to that command.
    void raise(model::State& st, const std::string& name) const;

    bool busy() const { return m_busy; }

private:
    std::map<std::string, Handler> m_handlers;
    bool m_busy = false;
};

// The one boundary of every command, from the panel or from any window:
// runs `command`, which the user knows as `title` (a caption of the panel,
// or a window's title and control). An error that reaches here ends the
// command and the program goes on: one line naming the command goes to the
// message log and into a message box: for a cad::Error its number
// (errorNumberText) and description, for a want of memory that the program
// ran out of memory, for any other exception a fault of the program itself,
// with its text. What the command did before the error stays, as each
// command's own error handling leaves it. What the command logs is kept whole
// in the log until the next command starts (model::Panel::commandStarts).
// True when the command ran to its end.
bool runCommand(model::State& st, const std::string& title, const std::function<void()>& command);

// What stopped a command, as the message puts it after the command's name:
// "stopped by error 0x80200014: ...", "stopped: the program ran out of
// memory", "stopped by an internal error of the program: ...".
[[nodiscard]] std::string stoppedBy(const std::exception_ptr& error);

// Every command of the program, registered under its control's name.
Commands standardCommands();

// The panel's initialisation when it is created: binds the panel as the
// program's panel, fills the option lists, chooses their first entries where
// the panel starts with a choice, sets each control's enabled state and text,
// sets the settings-file path, and binds the lists' choice handling to the
// commands. Nothing is read or written and nothing is logged.
void initPanel(model::State& st, model::Panel& panel, const Commands& commands);

// "Text Window": hides the message log when it is visible and asks for a
// panel height of 2200 twips, else shows it and asks for 4500.
void Command29_Click(model::State& st);

} // namespace app
