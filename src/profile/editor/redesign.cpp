/*
 * Implements Redesign on the program state: each solvepath call builds a command sink, a progress
 * and run reports, runs design::solvepath with the code as its PathMode, flushes the gathered
 * reports, then erases the criteria markers and judges the criteria again.
 */
#include "profile/editor/redesign.h"

#include "cad/command_sink.h"
#include "cad/markers.h"
#include "design/context.h"
#include "design/criteria_check.h"
#include "design/path_design.h"
#include "design/run_reports.h"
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
        design::RunReports run(sink, m_st.tables);
        // How the walk ended is reported through the sink; the window redraws
        // whatever the tables hold.
        (void)design::solvepath(design::contextOf(m_st), run, progress, line,
                                static_cast<design::PathMode>(code), false);
        run.flush();
        // The markers of the earlier check are erased first, so they do not stay beside those of
        // the new judgement.
        cad::ClearMarkers(m_st, design::criteriaMarkers());
        design::judgeCriteria(design::contextOf(m_st), sink);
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
