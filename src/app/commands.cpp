/*
 * Dispatches panel events by name. click() refuses reentry through m_busy, names the command by
 * its caption, moves the guide, then raises the handler inside runCommand. runCommand brackets the
 * command's logging and turns an escaping std::exception into one reported line worded by
 * stoppedBy. raise() calls a handler directly, so nested events share the outer command's error
 * boundary.
 */
#include "app/commands.h"

#include "app/guide.h"
#include "app/panel_layout.h"
#include "model/fixed_text.h"
#include "model/state.h"
#include "platform/cad/errors.h"

#include <exception>
#include <new>

namespace app {

namespace {

// What the user calls the command: the caption of its control on the panel,
// else the name it was registered under.
std::string commandTitle(const std::string& name)
{
    const PanelControl* control = panelControl(name);
    if (control == nullptr)
        return name;
    // A caption made only of blanks counts as empty, so the registered name is used instead.
    const std::string caption = model::trimBlanks(control->caption);
    return caption.empty() ? name : caption;
}

void report(model::State& st, const std::string& text)
{
    model::LogMsg(*st.panel, text);
    st.dialogs->message(text);
}

} // namespace

void Commands::add(const std::string& name, Handler handler)
{
    m_handlers[name] = std::move(handler);
}

bool Commands::has(const std::string& name) const { return m_handlers.count(name) != 0; }

bool Commands::click(model::State& st, const std::string& name)
{
    if (m_busy)
        return false;
    // The guard clears m_busy in its destructor, so even an exception leaving runCommand frees the
    // dispatcher for the next click.
    struct Running {
        bool& busy;
        explicit Running(bool& b) : busy(b) { busy = true; }
        ~Running() { busy = false; }
    } running(m_busy);
    static_cast<void>(runCommand(st, commandTitle(name), [&] {
        if (const int step = guideStepOf(name); step > 0)
            guideTo(st, step);
        raise(st, name);
    }));
    return true;
}

std::string stoppedBy(const std::exception_ptr& error)
{
    try {
        // Rethrowing lets ordinary catch clauses sort the stored exception; the first matching
        // clause wins, so the more specific kinds come first.
        std::rethrow_exception(error);
    } catch (const cad::Error& e) {
        return "stopped by error " + cad::errorNumberText(e.number()) + ": " + e.description();
    } catch (const std::bad_alloc&) {
        return "stopped: the program ran out of memory";
    } catch (const std::exception& e) {
        return std::string("stopped by an internal error of the program: ") + e.what();
    } catch (...) {
        return "stopped by an error of unknown kind";
    }
}

bool runCommand(model::State& st, const std::string& title, const std::function<void()>& command)
{
    // What the command logs stays whole in the log until the next command.
    struct Logging {
        model::Panel* panel;
        explicit Logging(model::Panel* p) : panel(p)
        {
            if (panel != nullptr)
                panel->commandStarts();
        }
        ~Logging()
        {
            if (panel != nullptr)
                panel->commandEnds();
        }
        Logging(const Logging&) = delete;
        Logging& operator=(const Logging&) = delete;
    } logging(st.panel);
    try {
        command();
        return true;
    } catch (const std::exception&) {
        report(st, title + " " + stoppedBy(std::current_exception()));
    }
    return false;
}

void Commands::raise(model::State& st, const std::string& name) const
{
    const auto it = m_handlers.find(name);
    // An unregistered name does nothing, which is how a control without a handler only moves the
    // guide.
    if (it != m_handlers.end())
        it->second(st);
}

} // namespace app
