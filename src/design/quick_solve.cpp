#include "design/quick_solve.h"

#include "design/flows.h"
#include "design/inverts.h"
#include "design/line_design.h"
#include "design/line_flow.h"
#include "design/messages.h"
#include "design/run_reports.h"
#include "model/no_number.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "network/walks.h"

#include <vector>

namespace design {

namespace {

// The largest rise (m) from the end of the main upstream line to a line's start.
constexpr float kInvertRise = 0.03F;

QuickResult stopped(const Context& d, model::Sink& out, QuickEnd end, std::int32_t line,
                    const std::string& why)
{
    out.log(quickStoppedText(model::linePlace(d.t, line), why));
    out.status(kNotSolved);
    return {end, line};
}

// How the flow pass ended: at line `at`, after the line design gave up on
// line `gaveUp`; both 0 when it went through.
struct FlowPass {
    std::int32_t gaveUp = 0;
    std::int32_t at = 0;
};

// Lines 1..nL, each after the lines draining into it: the storm flow of a
// line is at least that of the lines entering its start, and its
// infiltration by length adds theirs. Lines the walk cannot order (a ring
// the check would have stopped) follow in line order.
std::vector<std::int32_t> flowOrder(const model::Tables& t, std::int32_t nL)
{
    std::vector<char> every(static_cast<std::size_t>(nL) + 1, 1);
    every[0] = 0;
    std::vector<std::int32_t> order = network::drainOrder(t, nL, every).lines;
    std::vector<char> placed(static_cast<std::size_t>(nL) + 1, 0);
    for (const std::int32_t i : order)
        placed[static_cast<std::size_t>(i)] = 1;
    for (std::int32_t i = 1; i <= nL; ++i)
        if (placed[static_cast<std::size_t>(i)] == 0)
            order.push_back(i);
    return order;
}

FlowPass flowPass(const Context& d, model::Sink& out, model::Progress& progress)
{
    model::Tables& t = d.t;
    model::Settings& st = d.settings;
    const std::int32_t nL = model::linesInUse(t);
    std::int32_t gaveUp = 0;
    std::int32_t done = 0;
    progress.begin();
    for (const std::int32_t i : flowOrder(t, nL)) {
        model::SewerLine& l = model::row(t.Lines, i);
        // The network check cleared the infiltration that the line design
        // sets: without it the flows would not be those of the design.
        lineInfiltration(t, st, i);
        calcflow(t, st, i);
        if (l.CT > 0.0F && QCalc(d, i, out).end == LineEnd::Abandoned && gaveUp == 0)
            gaveUp = i;
        // The design keeps a line's slope as computed and rounds its inverts
        // to centimetres: laid again from that slope, an unchanged line would
        // move by millimetres.
        if (!asLaid(l))
            layDown(l);
        progress.show(++done, nL);
        if (lineVelocities(t, st, i) && gaveUp > 0)
            return {gaveUp, i};
    }
    return {};
}

} // namespace

QuickResult Qsolve(const Context& given, model::Sink& out, model::Progress& progress)
{
    Context d = given;
    d.keepPipes = true;
    model::Tables& t = d.t;
    RunReports reports(out, t);
    const FlowPass pass = flowPass(d, reports, progress);
    reports.flush();
    if (pass.gaveUp > 0)
        return stopped(d, out, QuickEnd::Abandoned, pass.at, gaveUpText(pass.gaveUp));

    const std::int32_t nL = model::linesInUse(t);
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const std::int32_t u = model::lineOrNone(t, model::row(t.Links, i).Up);
        const auto rise =
            static_cast<float>(static_cast<double>(l.InvUp) - model::row(t.Lines, u).InvDown);
        // An existing pipe starts at its own level, from its ground and its
        // cover, whatever the new pipe feeding it: lying above that pipe's
        // end it is outside the criteria (the check names it), not a
        // calculation out of step.
        if (rise > kInvertRise && u > 0 && !model::hasLetter(l.Status.str(), 'E')) {
            out.box(kInvertError, i);
            return stopped(d, out, QuickEnd::InvertError, i, invertRiseText(rise, u));
        }
        if (l.Dia == 0.0F || l.Slope == 0.0F) {
            out.box(kCalculationError, i);
            return stopped(d, out, QuickEnd::Unsolved, i, undesignedLineText(l.Dia == 0.0F));
        }
    }
    return {};
}

} // namespace design
