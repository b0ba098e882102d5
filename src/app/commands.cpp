#include "app/commands.h"

#include "app/guide.h"
#include "model/state.h"

#include <exception>

namespace app {

void Commands::add(const std::string& name, Handler handler)
{
    m_handlers[name] = std::move(handler);
}

bool Commands::has(const std::string& name) const { return m_handlers.count(name) != 0; }

bool Commands::click(model::State& st, const std::string& name)
{
    if (m_busy)
        return false;
    struct Running {
        bool& busy;
        explicit Running(bool& b) : busy(b) { busy = true; }
        ~Running() { busy = false; }
    } running(m_busy);
    try {
        if (const int step = guideStepOf(name); step > 0)
            guideTo(st, step);
        raise(st, name);
    } catch (const std::exception& e) {
        st.dialogs->message(e.what());
    }
    return true;
}

void Commands::raise(model::State& st, const std::string& name) const
{
    const auto it = m_handlers.find(name);
    if (it != m_handlers.end())
        it->second(st);
}

} // namespace app
