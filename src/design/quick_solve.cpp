#include "design/quick_solve.h"

#include "design/capacity.h"
#include "design/flows.h"
#include "design/inverts.h"
#include "design/line_design.h"
#include "design/line_flow.h"
#include "design/line_params.h"
#include "design/messages.h"
#include "design/run_reports.h"
#include "model/rows.h"
#include "network/walks.h"

#include <vector>

namespace design {

namespace {

// The largest rise (m) from the end of the main upstream line to a line's start.
constexpr float kInvertRise = 0.03F;

QuickResult stopped(const Context& d, model::Sink& out, QuickEnd end, std::int32_t line,
                    const std::string& why)
{
    out.log(quickStoppedText(linePlace(d.t, line), why));
    out.status(kNotSolved);
    return {end, line};
}

// How the flow pass ended: at line `at`, after the line design gave up on
// line `gaveUp`; both 0 when it went through.
struct FlowPass {
    std::int32_t gaveUp = 0;
    std::int32_t at = 0;
};

FlowPass flowPass(const Context& d, model::Sink& out, model::Progress& progress)
{
    model::Tables& t = d.t;
    model::Settings& st = d.settings;
    const std::int32_t nL = model::linesInUse(t);
    // The network check cleared the infiltration that the line design sets:
    // without it the flows would not be those of the design.
    std::vector<char> every(static_cast<std::size_t>(nL) + 1, 1);
    every[0] = 0;
    for (const std::int32_t i : network::drainOrder(t, nL, every).lines)
        lineInfiltration(t, st, i);
    std::int32_t gaveUp = 0;
    progress.begin();
    for (std::int32_t i = 1; i <= nL; ++i) {
        model::SewerLine& l = model::row(t.Lines, i);
        model::LineCalc& c = model::row(t.Calc, i);
        calcflow(t, st, i);
        if (l.CT > 0.0F && QCalc(d, i, out).end == LineEnd::Abandoned && gaveUp == 0)
            gaveUp = i;
        // The design keeps a line's slope as computed and rounds its inverts
        // to centimetres: laid again from that slope, an unchanged line would
        // move by millimetres.
        if (!asLaid(l))
            layDown(l);
        progress.show(i, nL);
        // An empty ratio counts as 0.
        if (!(qfull(t, c.Qd, i).ratio.value_or(0.0) < 1.0))
            continue;
        if (l.Slope > 0.0F)
            storeLinePar(linepar(t, st, c.Qd, i, l.Slope, l.Dia), c.Qd, c.Vd);
        if (gaveUp > 0)
            return {gaveUp, i};
        if (l.Slope > 0.0F)
            storeLinePar(linepar(t, st, c.Qavg2, i, l.Slope, l.Dia), c.Qavg2, c.Vavg2);
        if (c.Qmax1 > 0.0F && l.Slope > 0.0F)
            storeLinePar(linepar(t, st, c.Qmax1, i, l.Slope, l.Dia), c.Qmax1, c.Vmax1);
    }
    return {};
}

} // namespace

QuickResult Qsolve(const Context& d, model::Sink& out, model::Progress& progress)
{
    model::Tables& t = d.t;
    RunReports reports(out);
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
        if (rise > kInvertRise && u > 0) {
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
