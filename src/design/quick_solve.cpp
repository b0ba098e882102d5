#include "design/quick_solve.h"

#include "design/capacity.h"
#include "design/flows.h"
#include "design/inverts.h"
#include "design/line_flow.h"
#include "design/line_params.h"
#include "model/rows.h"

namespace design {

namespace {

// The largest rise (m) from the end of the main upstream line to a line's start.
constexpr float kInvertRise = 0.03F;

} // namespace

QuickEnd Qsolve(const Context& d, model::Sink& out, model::Progress& progress)
{
    model::Tables& t = d.t;
    model::Settings& st = d.settings;
    const std::int32_t nL = model::linesInUse(t);
    bool abandoned = false;
    progress.begin();
    for (std::int32_t i = 1; i <= nL; ++i) {
        model::SewerLine& l = model::row(t.Lines, i);
        model::LineCalc& c = model::row(t.Calc, i);
        calcflow(t, st, i);
        if (l.CT > 0.0F && QCalc(d, i, out).end == LineEnd::Abandoned)
            abandoned = true;
        layDown(l);
        progress.show(i, nL);
        // An empty ratio counts as 0.
        if (!(qfull(t, c.Qd, i).ratio.value_or(0.0) < 1.0))
            continue;
        if (l.Slope > 0.0F)
            storeLinePar(linepar(t, st, c.Qd, i, l.Slope, l.Dia), c.Qd, c.Vd);
        if (abandoned)
            return QuickEnd::Abandoned;
        if (l.Slope > 0.0F)
            storeLinePar(linepar(t, st, c.Qavg2, i, l.Slope, l.Dia), c.Qavg2, c.Vavg2);
        if (c.Qmax1 > 0.0F && l.Slope > 0.0F)
            storeLinePar(linepar(t, st, c.Qmax1, i, l.Slope, l.Dia), c.Qmax1, c.Vmax1);
    }

    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const std::int32_t u = model::lineOrNone(t, model::row(t.Links, i).Up);
        const auto rise =
            static_cast<float>(static_cast<double>(l.InvUp) - model::row(t.Lines, u).InvDown);
        if (rise > kInvertRise && u > 0) {
            out.box(kInvertError, i);
            return QuickEnd::InvertError;
        }
        if (l.Dia == 0.0F || l.Slope == 0.0F) {
            out.box(kCalculationError, i);
            return QuickEnd::Unsolved;
        }
    }
    return QuickEnd::Completed;
}

} // namespace design
