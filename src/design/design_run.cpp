#include "design/design_run.h"

#include "design/flows.h"
#include "design/ground_slope.h"
#include "design/line_flow.h"
#include "design/messages.h"
#include "design/path_design.h"
#include "design/run_reports.h"
#include "model/line_points.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "network/messages.h"
#include "network/mhtype.h"
#include "network/path_table.h"
#include "network/setsheet.h"

#include <algorithm>
#include <vector>

namespace design {

namespace {

constexpr double kRisingStart = 0.001;
constexpr int kStrategyDefault = 3;

std::int32_t downOf(const model::Tables& t, std::int32_t i)
{
    return model::lineOrNone(t, model::row(t.Links, i).Down);
}

std::int32_t upOf(const model::Tables& t, std::int32_t i)
{
    return model::lineOrNone(t, model::row(t.Links, i).Up);
}

// False after Esc.
bool groundSlopes(const Context& d, model::Sink& out, model::Progress& progress, std::int32_t nL)
{
    model::Tables& t = d.t;
    progress.begin();
    for (std::int32_t i = 1; i <= nL; ++i) {
        if (progress.step(i, nL))
            return false;
        model::SewerLine& l = model::row(t.Lines, i);
        const std::optional<double> slope = groundSlope(l);
        if (!slope) {
            out.log(skippedStepText("Ground slope", i, "length 0"), i);
            continue;
        }
        const double g = *slope;
        if (!beyondGroundLimits(g))
            continue;
        if (!d.fromWorkbook)
            out.marker(model::markerStart(t, i), kGroundSlopeMarker,
                       groundSlopeMarkerText(g, groundLimitOf(g), l, d.endNotes), i,
                       network::lineStartWhere(t, i));
        const std::string& s = l.Status.str();
        const bool design = d.calc == model::Calculation::Design && !model::hasLetter(s, 'S');
        if (!model::hasLetter(s, 'E') && (design || l.Slope <= 0.0F))
            l.Slope = static_cast<float>(g > 0.0 ? g : kRisingStart);
    }
    return true;
}

// The paths in the order the run designs them: a path whose walk ends
// entering the manhole of another path's walk comes first. Each line's walk
// is that of the top of its chain of main upstream links; the chains form a
// tree, ordered by their distance from the outlet, farthest first, and by
// path number where equal.
std::vector<std::int32_t> designOrder(const model::Tables& t, std::int32_t nL)
{
    std::vector<std::int32_t> top(static_cast<std::size_t>(nL) + 1, 0);
    std::vector<std::int32_t> chain;
    for (std::int32_t x = 1; x <= nL; ++x) {
        chain.clear();
        std::int32_t k = x;
        // Up links cannot ring once the network was checked; the bound keeps
        // a damaged table from hanging the walk.
        while (top[static_cast<std::size_t>(k)] == 0
               && static_cast<std::int32_t>(chain.size()) <= nL) {
            chain.push_back(k);
            const std::int32_t u = upOf(t, k);
            if (u == 0) {
                top[static_cast<std::size_t>(k)] = k;
                break;
            }
            k = u;
        }
        const std::int32_t head =
            top[static_cast<std::size_t>(k)] != 0 ? top[static_cast<std::size_t>(k)] : k;
        for (const std::int32_t c : chain)
            top[static_cast<std::size_t>(c)] = head;
    }
    // The line below the last line of each chain (0 at the outlet).
    std::vector<std::int32_t> below(static_cast<std::size_t>(nL) + 1, 0);
    for (std::int32_t x = 1; x <= nL; ++x) {
        const std::int32_t dn = downOf(t, x);
        if (dn == 0 || upOf(t, dn) != x)
            below[static_cast<std::size_t>(top[static_cast<std::size_t>(x)])] = dn;
    }
    std::vector<std::int32_t> depth(static_cast<std::size_t>(nL) + 1, -1);
    std::vector<std::int32_t> pending;
    for (std::int32_t h = 1; h <= nL; ++h) {
        pending.clear();
        std::int32_t c = h;
        while (depth[static_cast<std::size_t>(c)] < 0
               && static_cast<std::int32_t>(pending.size()) <= nL) {
            pending.push_back(c);
            const std::int32_t dn = below[static_cast<std::size_t>(c)];
            if (dn == 0)
                break;
            c = top[static_cast<std::size_t>(dn)];
        }
        std::int32_t base =
            depth[static_cast<std::size_t>(c)] < 0 ? -1 : depth[static_cast<std::size_t>(c)];
        for (auto it = pending.rbegin(); it != pending.rend(); ++it)
            depth[static_cast<std::size_t>(*it)] = ++base;
    }

    std::vector<std::int32_t> order;
    const std::int32_t rows = network::pathRows(t);
    for (std::int32_t p = 1; p <= rows; ++p) {
        const std::int32_t first =
            model::lineOrNone(t, network::pathCell(t, p, network::kPathFirst));
        if (first > 0)
            order.push_back(p);
    }
    auto depthOf = [&](std::int32_t p) {
        const std::int32_t first = network::pathCell(t, p, network::kPathFirst);
        return depth[static_cast<std::size_t>(top[static_cast<std::size_t>(first)])];
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::int32_t a, std::int32_t b) { return depthOf(a) > depthOf(b); });
    return order;
}

// QCalc of the lines the walk of a path from `first` designs.
void updateStorm(const Context& d, model::Sink& out, std::int32_t first, std::int32_t nL)
{
    const model::Tables& t = d.t;
    std::int32_t k = first;
    for (std::int32_t steps = 0; k > 0 && steps < nL; ++steps) {
        (void)QCalc(d, k, out);
        const std::int32_t next = downOf(t, k);
        if (next == 0 || upOf(t, next) != k)
            break;
        k = next;
    }
}

// A run that did not complete shows what it gathered, then says so in the
// log. After Esc the status reads "Ready" as after every cancelled command; a
// stopped run leaves a status that does not read as a finished command.
RunResult unsolved(const model::Tables& t, RunReports& out, RunEnd end, std::int32_t line)
{
    out.flush();
    if (end == RunEnd::Cancelled) {
        out.log("Cancel");
        out.log(kRunCancelled);
    } else {
        out.log(runStoppedText(line), line, network::lineStartWhere(t, line));
        out.status(kNotSolved);
    }
    return {end, line, std::nullopt, {}};
}

// Esc in the ground slopes or at a step between two phases of the run.
RunResult cancelled(const model::Tables& t, RunReports& out, model::Progress& progress)
{
    model::reportCancel(out, progress, false);
    return unsolved(t, out, RunEnd::Cancelled, 0);
}

} // namespace

RunResult solveall(const Context& d, model::Sink& reports, model::Progress& progress,
                   const network::SheetOptions& sheets)
{
    model::Tables& t = d.t;
    model::Settings& st = d.settings;
    RunReports out(reports, t);
    const std::int32_t nL = model::linesInUse(t);
    RunResult result;

    if (!groundSlopes(d, out, progress, nL))
        return cancelled(t, out, progress);
    out.status(kInvertCalculation);
    out.log(kInvertCalculation);
    for (std::int32_t i = 1; i <= nL; ++i)
        calcflow(t, st, i);
    progress.begin();

    const std::vector<std::int32_t> order = designOrder(t, nL);
    const auto paths = static_cast<long long>(order.size());
    std::vector<std::int32_t> failed; // in the last pass
    for (int pass = 1; pass <= 2; ++pass) {
        // Each pass designs every line once, the lines entering a junction
        // before the line below it.
        for (std::int32_t i = 1; i <= nL; ++i)
            model::row(t.Links, i).Mark = 0;
        for (long long k = 0; k < paths; ++k) {
            progress.show(k, paths);
            if (st.DiaSelect == 0.0)
                st.DiaSelect = kStrategyDefault;
            const std::int32_t first =
                network::pathCell(t, order[static_cast<std::size_t>(k)], network::kPathFirst);
            if (pass == 2 && st.SysType != 3.0)
                updateStorm(d, out, first, nL);
            const bool last = pass == 2 && k + 1 == paths;
            const PathResult r = solvepath(d, out, progress, first, PathMode::Network, last);
            if (r.end == PathEnd::Cancelled || r.end == PathEnd::Stopped)
                return unsolved(t, out,
                                r.end == PathEnd::Cancelled ? RunEnd::Cancelled : RunEnd::Stopped,
                                r.line);
            if (last)
                result.pathCost = r.cost;
            if (pass == 2 && r.end == PathEnd::Failed && r.line > 0)
                failed.push_back(r.line);
        }
    }

    // A press after the last poll of the passes stops the run before the
    // manhole types and the sheets.
    if (progress.between())
        return cancelled(t, out, progress);
    out.status("");
    progress.clear();
    out.flush();
    result.undesigned = undesignedLines(t, failed);
    network::mhtype(t);
    network::Net net{t,      st,  d.fromWorkbook ? network::Mode::Names : network::Mode::Points,
                     d.calc, out, progress};
    (void)network::setsheet(net, sheets);
    out.log(kSolveDone);
    return result;
}

int beststrat(const Context& d, model::Sink& out, std::int32_t p)
{
    model::Settings& st = d.settings;
    model::Progress noKey(nullptr, nullptr);
    const double kept = st.DiaSelect;
    const std::int32_t first = network::pathCell(d.t, p, network::kPathFirst);
    std::optional<double> pathCost;
    auto design = [&](int s) {
        st.DiaSelect = s;
        const PathResult r = solvepath(d, out, noKey, first, PathMode::Network);
        if (r.cost)
            pathCost = r.cost;
        return pathCost.value_or(0.0);
    };
    int best = 10;
    double bestCost = design(best);
    for (const int s : {5, 4, 3, 2, 1}) {
        const double cost = design(s);
        if (bestCost >= cost) {
            bestCost = cost;
            best = s;
        }
    }
    (void)design(best);
    st.DiaSelect = kept;
    return best;
}

} // namespace design
