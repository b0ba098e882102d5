#include "design/path_design.h"

#include "design/cost.h"
#include "design/inverts.h"
#include "design/line_design.h"
#include "design/line_flow.h"
#include "design/messages.h"
#include "design/min_slope.h"
#include "design/path_walk.h"
#include "design/run_reports.h"
#include "design/slope_corrections.h"
#include "design/slope_trials.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "network/messages.h"
#include "network/walks.h"

#include <cmath>

namespace design {

namespace {

// A design flow may lie this far (l/s) below the peak flow.
constexpr double kFlowSlack = 1.0;

std::int32_t downOf(const model::Tables& t, std::int32_t i)
{
    return model::lineOrNone(t, model::row(t.Links, i).Down);
}

std::int32_t upOf(const model::Tables& t, std::int32_t i)
{
    return model::lineOrNone(t, model::row(t.Links, i).Up);
}

std::int32_t firstOfPath(const model::Tables& t, std::int32_t line)
{
    if (!model::isLine(t, line))
        return 0;
    const std::int32_t p = model::row(t.Links, line).PathNo;
    if (p <= 0 || static_cast<std::size_t>(p) >= t.Path.size())
        return 0;
    return model::lineOrNone(t, static_cast<std::int32_t>(model::row(t.Path, p)[1]));
}

bool finiteLevels(const model::SewerLine& l)
{
    return std::isfinite(l.InvUp) && std::isfinite(l.InvDown) && std::isfinite(l.Slope)
           && std::isfinite(l.Dia) && std::isfinite(l.WorkLevel);
}

PathResult stop(PathWalk& w, PathEnd end, std::int32_t line)
{
    model::reportCancel(w.out, w.progress, false);
    return {end, std::nullopt, end == PathEnd::Stopped ? line : 0};
}

// Ground-following inverts of a "Water" system from the first line of the
// path down: in the design run, down to the line whose main upstream line
// is another (its own walk lays it).
PathResult waterPass(const Context& d, model::Sink& out, std::int32_t line, PathMode mode)
{
    model::Tables& t = d.t;
    const std::int32_t nL = model::linesInUse(t);
    network::WalkLimit limit(nL);
    network::LoopReport loop(t, out);
    for (std::int32_t i = firstOfPath(t, line); i > 0;) {
        if (!limit.step()) {
            loop(i);
            return {PathEnd::Failed, std::nullopt};
        }
        model::SewerLine& l = model::row(t.Lines, i);
        const std::int32_t u = upOf(t, i);
        l.InvUp = u == 0 ? invertAtCover(l, l.GrUp) : model::row(t.Lines, u).InvDown;
        l.InvDown = invertAtCover(l, l.GrDown);
        if (model::hasLetter(l.Status.str(), 'S')) {
            layDown(l);
        } else if (l.Length > 0.0F) {
            const double g = (static_cast<double>(l.GrUp) - l.GrDown) / l.Length;
            l.Slope = static_cast<float>(model::roundHalfEven(g * 10000.0) / 10000.0);
        } else {
            out.log(skippedStepText("Ground slope", i, "length 0"), i);
        }
        layLevels(l);
        // Laid by the run: the lines no walk lays are named after it.
        if (mode == PathMode::Network)
            model::row(t.Links, i).Mark = 1;
        const std::int32_t next = downOf(t, i);
        if (mode == PathMode::Network && next > 0 && upOf(t, next) != i)
            break;
        i = next;
    }
    return {PathEnd::Completed, std::nullopt};
}

// The cost per metre of the path of `line` and everything below it.
PathResult pathCost(PathWalk& w, std::int32_t line)
{
    model::Tables& t = w.d.t;
    network::WalkLimit limit(model::linesInUse(t));
    network::LoopReport loop(t, w.out);
    double sum = 0.0;
    double length = 0.0;
    bool costError = false;
    for (std::int32_t c = firstOfPath(t, line); c > 0; c = downOf(t, c)) {
        if (!limit.step()) {
            loop(c);
            return {PathEnd::Failed, std::nullopt};
        }
        if (w.progress.poll())
            return stop(w, PathEnd::Cancelled, c);
        const LineCost lc = PipeCost(t, w.d.settings, c, CostPart::Total);
        costError = costError || lc.costError;
        sum += static_cast<double>(lc.value);
        length += model::row(t.Lines, c).Length;
    }
    if (costError)
        reportCostError(w.out);
    return {PathEnd::Completed, length != 0.0 ? std::floor(sum / length) : sum};
}

// Steps of the walk on line i up to the finish of its levels.
PathEnd designLine(PathWalk& w, std::int32_t i)
{
    const Context& d = w.d;
    model::Tables& t = d.t;
    model::SewerLine& l = model::row(t.Lines, i);
    const model::LineCalc& c = model::row(t.Calc, i);
    const PathMode mode = w.mode;

    if (mode == PathMode::Network)
        l.DiaSel = w.s;
    if (w.progress.poll())
        return PathEnd::Cancelled;
    if (mode == PathMode::Strategy)
        l.DiaSel = w.s;
    else
        w.s = l.DiaSel;
    const double ms = minslope(t, d.settings, i);
    if (l.Slope < ms && !model::hasLetter(l.Status.str(), 'E'))
        l.Slope = static_cast<float>(ms);
    if (static_cast<double>(c.Qd) + kFlowSlack < c.Qmax1) {
        w.out.box(flowStopText(i), i, network::lineStartWhere(t, i));
        return PathEnd::Stopped;
    }
    // Here the walk goes on after a line without table diameter.
    if (mode != PathMode::Larger && designError(QCalc(d, i, w.out)))
        runBox(w.out, RunBox::DiaBeyondTable, diaBeyondTableText(i), i);
    model::row(t.Links, i).Mark = 1;
    if (w.s <= 0)
        w.s = 2;
    startInvert(d, i, mode != PathMode::Network);

    const bool userSlope = (mode == PathMode::Flags || mode == PathMode::Edited) && i == w.given;
    if (!userSlope) {
        StepEnd e = firstSlope(w, i);
        if (e == StepEnd::Go)
            e = correctSlope(w, i);
        if (e == StepEnd::Cancelled)
            return PathEnd::Cancelled;
        if (e == StepEnd::Failed)
            return PathEnd::Failed;
        // The line designs of the slope steps may have enlarged the pipe
        // after its start invert was set, leaving its crown above the crown
        // upstream and its cover short: the start is set again for the
        // diameter the pipe ends with (an unchanged pipe stays where it was).
        startInvert(d, i, mode != PathMode::Network);
    }
    // The slope steps may leave the line at a slope or a pipe its last line
    // design did not see: its velocities are those of the pipe it ends with
    // (a full line takes the slope of its design flow here, before its levels).
    (void)lineVelocities(t, d.settings, i);
    const float slope = l.Slope;
    const std::string& status = l.Status.str();
    finishLine(d, i,
               userSlope || !slopeMayChange(w, i) || model::hasLetter(status, 'E')
                   || model::hasLetter(status, 'F'));
    if (l.Slope != slope)
        (void)lineVelocities(t, d.settings, i);
    if (!finiteLevels(l)) {
        LineReport r;
        r.line = i;
        r.end = LineEnd::Failed;
        r.errorNumber = kErrOverflow;
        r.text = kNotANumberText;
        reportLine(t, r, w.out);
        return PathEnd::Failed;
    }
    model::row(t.Links, i).Mark = 1;
    return PathEnd::Completed;
}

// Whether line i meets its downstream line d, designed already with the same
// diameter, crown to crown.
bool meetsDesignedLine(const model::Tables& t, std::int32_t i, std::int32_t d)
{
    const model::SewerLine& li = model::row(t.Lines, i);
    const model::SewerLine& ld = model::row(t.Lines, d);
    return ld.Dia == li.Dia && model::row(t.Links, d).Mark > 0
           && ld.Dia / 1000.0 + designedUp(ld) == li.Dia / 1000.0 + designedDown(li);
}

} // namespace

PathResult solvepath(const Context& d, model::Sink& out, model::Progress& progress,
                     std::int32_t line, PathMode mode, bool price)
{
    model::Tables& t = d.t;
    if (d.settings.SysType == 3.0)
        return waterPass(d, out, line, mode);
    const std::int32_t nL = model::linesInUse(t);
    PathWalk w{d, out, progress, mode, line};
    std::int32_t i = mode == PathMode::Network ? firstOfPath(t, line) : model::lineOrNone(t, line);
    w.s = mode == PathMode::Network ? static_cast<int>(d.settings.DiaSelect)
                                    : model::row(t.Lines, i).DiaSel;

    network::WalkLimit limit(nL);
    network::LoopReport loop(t, out);
    while (i > 0) {
        if (!limit.step()) {
            loop(i);
            return {PathEnd::Failed, std::nullopt};
        }
        const PathEnd e = designLine(w, i);
        if (e == PathEnd::Cancelled || e == PathEnd::Stopped)
            return stop(w, e, i);
        if (e == PathEnd::Failed)
            return {e, std::nullopt, i};
        const std::int32_t down = downOf(t, i);
        if (mode == PathMode::Network && down > 0 && meetsDesignedLine(t, i, down))
            return {PathEnd::Joined, std::nullopt};
        i = down;
        // The line below a junction is designed by the path of its main
        // upstream line: a side path that reaches it first leaves it.
        if (mode == PathMode::Network && i > 0 && model::row(t.Links, upOf(t, i)).Mark == 0)
            break;
    }
    if (!price)
        return {PathEnd::Completed, std::nullopt};
    return pathCost(w, line);
}

} // namespace design
