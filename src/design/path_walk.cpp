/*
 * Helpers the slope steps of a path design share: a line design whose failure ends the steps with
 * the table-diameter box, the test of whether a slope may move, and the line's minimum slope.
 */
#include "design/path_walk.h"

#include "design/line_flow.h"
#include "design/messages.h"
#include "design/min_slope.h"
#include "design/run_reports.h"
#include "model/rows.h"
#include "model/status_text.h"

namespace design {

StepEnd redesign(PathWalk& w, std::int32_t line)
{
    const LineReport r = QCalc(w.d, line, w.out);
    if (!designError(r))
        return StepEnd::Go;
    runBox(w.out, RunBox::DiaBeyondTable, diaBeyondTableText(line), line);
    return StepEnd::Failed;
}

bool slopeMayChange(const PathWalk& w, std::int32_t line)
{
    // Only a design calculation may move a slope, and an "S" status letter fixes it even then.
    return w.d.calc == model::Calculation::Design
           && !model::hasLetter(model::row(w.d.t.Lines, line).Status.str(), 'S');
}

double minSlopeOf(const PathWalk& w, std::int32_t line)
{
    return minslope(w.d.t, w.d.settings, line);
}

} // namespace design
