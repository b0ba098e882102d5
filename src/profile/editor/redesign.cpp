#include "profile/editor/redesign.h"

#include "cad/command_sink.h"
#include "design/context.h"
#include "design/criteria_check.h"
#include "design/path_design.h"
#include "model/state.h"

namespace profile::editor {

namespace {

class EngineRedesign : public Redesign {
public:
    explicit EngineRedesign(model::State& st) : m_st(st) {}

    void solvepath(std::int32_t line, std::int32_t code) override
    {
        cad::CommandSink sink(m_st);
        model::Progress progress = model::progressOf(m_st);
        // How the walk ended is reported through the sink; the window redraws
        // whatever the tables hold.
        (void)design::solvepath(design::contextOf(m_st), sink, progress, line,
                                static_cast<design::PathMode>(code), false);
        design::reportCriteria(m_st.tables, design::checkCriteria(m_st.tables, m_st.settings),
                               sink);
    }

private:
    model::State& m_st;
};

} // namespace

std::unique_ptr<Redesign> engineRedesign(model::State& st)
{
    return std::make_unique<EngineRedesign>(st);
}

} // namespace profile::editor
