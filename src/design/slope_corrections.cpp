/*
 * Runs three slope corrections on one line in a fixed order, each a loop that moves the slope by
 * 0.001 m/m and designs the line again after every move. The first flattens while the full-pipe
 * velocity exceeds the Maxvel of the diameter's row. The second flattens while the downstream end
 * lies deeper than needed. The third steepens while the pipe runs slow at a filling that counts.
 * All three change the line's rows in the walk's tables in place and ask slopeMayChange before
 * each move. The chain stops when a redesign fails or, in the later two, when progress.poll asks
 * to cancel.
 */
#include "design/slope_corrections.h"

#include "design/capacity.h"
#include "design/inverts.h"
#include "design/line_params.h"
#include "design/messages.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <cmath>

namespace design {

namespace {

// Every slope move in the three loops has this size, so the 20 passes of the depth loop flatten a
// line by at most 0.020 m/m per call.
constexpr double kSlopeStep = 0.001;
constexpr int kExcessPasses = 20;
// Depth beyond the cover wanted (m) that a line may keep.
constexpr double kDepthSpare = 0.04;
// m/m per mm of the enlarged pipe taken back when flattening would enlarge it.
constexpr double kEnlargedBack = 0.8;
// Depth (m) at the downstream end beyond which a slow line is not steepened.
constexpr double kDeepSlow = 6.0;
// Filling ratio at or below which a slow line is not steepened.
constexpr double kShallowFilling = 0.01;

// The sum is taken in double but stored back as a float, so the slope is rounded again at each
// step.
void stepSlope(model::SewerLine& l, double by) { l.Slope = static_cast<float>(l.Slope + by); }

void passLimit(PathWalk& w, std::int32_t line, const char* step)
{
    w.out.log(passLimitText(step, line, kSlopeStepPasses), line);
}

// Skips a line flagged F, and any line whose Qd is not above 0; because the test is negated, a NaN
// Qd is skipped too. Each pass stops once the full-pipe velocity is within Maxvel, for an existing
// line, where the slope may not change, or at the minimum slope. The pass limit only logs. layDown
// runs on every way out except a Failed redesign.
StepEnd maximumVelocity(PathWalk& w, std::int32_t line)
{
    model::Tables& t = w.d.t;
    model::SewerLine& l = model::row(t.Lines, line);
    const model::LineCalc& c = model::row(t.Calc, line);
    if (model::hasLetter(l.Status.str(), 'F') || !(c.Qd > 0.0F))
        return StepEnd::Go;
    for (int pass = 0;; ++pass) {
        if (pass == kSlopeStepPasses) {
            passLimit(w, line, "Maximum velocity");
            break;
        }
        const std::optional<double> ratio = qfull(t, c.Qd, line).ratio;
        if (!ratio || !(*ratio > 0.0)) {
            w.out.log(
                skippedStepText("Maximum velocity", line, "no capacity in the diameter table"),
                line);
            break;
        }
        // The full-pipe flow comes from the filling ratio. For example, Qd 60 at ratio 0.6 gives
        // qf 100, and with Dia 300 mm the velocity is 400 / (3140 x 0.09), about 1.42, which is
        // compared with Maxvel of the row finddia gives.
        const double qf = c.Qd / *ratio;
        const double vf = qf * 4.0 / (3140.0 * std::pow(l.Dia / 1000.0, 2));
        if (vf <= model::row(t.DiaTab, model::finddia(t, l.Dia)).Maxvel
            || model::hasLetter(l.Status.str(), 'E') || !slopeMayChange(w, line))
            break;
        stepSlope(l, -kSlopeStep);
        if (redesign(w, line) == StepEnd::Failed)
            return StepEnd::Failed;
        if (l.Slope <= minSlopeOf(w, line))
            break;
    }
    layDown(l);
    return StepEnd::Go;
}

// Flattens while the slope exceeds the minimum and GrDown − InvDown exceeds the wanted cover plus
// the pipe plus 0.04 m. The wanted cover is the downstream line's CoverMin when there is a
// downstream line, else the line's own. With cover 1.0 m and Dia 300 mm, the line must be deeper
// than 1.34 m. d0 keeps the entry diameter so that an enlargement can be undone.
StepEnd excessDepth(PathWalk& w, std::int32_t line)
{
    model::Tables& t = w.d.t;
    model::SewerLine& l = model::row(t.Lines, line);
    const float d0 = l.Dia;
    // InvDown must match the current slope before the first depth test reads it.
    layDown(l);
    const std::int32_t down = model::lineOrNone(t, model::row(t.Links, line).Down);
    const double cd = model::row(t.Lines, down > 0 ? down : line).CoverMin;
    for (int pass = 0; pass < kExcessPasses; ++pass) {
        const double ms = minSlopeOf(w, line);
        if (!(l.Slope > ms
              && static_cast<double>(l.GrDown) - l.InvDown > cd + l.Dia / 1000.0 + kDepthSpare))
            break;
        if (!slopeMayChange(w, line))
            break;
        stepSlope(l, -kSlopeStep);
        if (l.Slope < ms)
            l.Slope = static_cast<float>(ms);
        if (redesign(w, line) == StepEnd::Failed)
            return StepEnd::Failed;
        // Flattening cost a larger pipe. The slope is steepened by 0.8 per mm of the enlarged
        // diameter, so 400 mm gives 0.002 m/m, twice the step. The entry diameter is then
        // restored, and the step ends with the result of that last redesign.
        if (l.Dia > d0) {
            stepSlope(l, kEnlargedBack / l.Dia);
            l.Dia = d0;
            return redesign(w, line);
        }
        layDown(l);
        if (w.progress.poll())
            return StepEnd::Cancelled;
        if (!(l.Slope > minSlopeOf(w, line)))
            break;
    }
    return StepEnd::Go;
}

// Checks the peak flow Qmax1 first, and the design flow Qd only once the peak check passes; a
// failing check steepens the line and the pass repeats. hd1 and hd2 keep the last filling linepar
// gave, so a pass that yields none reuses the earlier value. The peak check needs a filling at
// least MinHD, while the design check needs one strictly above it. The design check also gives up
// at a filling of 0.01 or less, or a downstream depth above 6 m.
StepEnd minimumVelocity(PathWalk& w, std::int32_t line)
{
    model::Tables& t = w.d.t;
    const model::Settings& st = w.d.settings;
    model::SewerLine& l = model::row(t.Lines, line);
    model::LineCalc& c = model::row(t.Calc, line);
    // Fillings at the peak and the design flow, each kept where a pass cannot evaluate it.
    double hd1 = 0.0;
    double hd2 = 0.0;
    for (int pass = 0;; ++pass) {
        if (pass == kSlopeStepPasses) {
            passLimit(w, line, "Minimum velocity");
            return StepEnd::Go;
        }
        if (w.progress.poll())
            return StepEnd::Cancelled;
        if (c.Qmax1 > 0.0F) {
            const LinePar p = linepar(t, st, c.Qmax1, line, l.Slope, l.Dia);
            storeLinePar(p, c.Qmax1, c.Vmax1);
            if (p.filling)
                hd1 = *p.filling;
        }
        if (hd1 >= st.MinHD && c.Vmax1 < st.MinVel && c.Qmax1 > 0.0F) {
            if (!slopeMayChange(w, line))
                return StepEnd::Go;
            // A slow peak flow steepens twice per pass, 0.002 m/m in all, with a redesign after
            // each step. Under a filling of 0.01 it stops after the first step.
            stepSlope(l, kSlopeStep);
            if (redesign(w, line) == StepEnd::Failed)
                return StepEnd::Failed;
            if (hd1 < kShallowFilling)
                return StepEnd::Go;
            stepSlope(l, kSlopeStep);
            if (redesign(w, line) == StepEnd::Failed)
                return StepEnd::Failed;
            // startInvert runs after each steepening, before the next pass evaluates the line
            // again.
            startInvert(w.d, line, w.mode != PathMode::Network);
            continue;
        }
        // Reached only when the peak check passes or Qmax1 is not above 0; a line whose slope may
        // not change ends here without the design-flow check.
        if (!slopeMayChange(w, line))
            return StepEnd::Go;
        const LinePar p = linepar(t, st, c.Qd, line, l.Slope, l.Dia);
        storeLinePar(p, c.Qd, c.Vd);
        if (p.filling)
            hd2 = *p.filling;
        if (!(hd2 > st.MinHD && c.Vd < st.MinVel))
            return StepEnd::Go;
        if (hd2 <= kShallowFilling || static_cast<double>(l.GrDown) - l.InvDown > kDeepSlow)
            return StepEnd::Go;
        stepSlope(l, kSlopeStep);
        if (redesign(w, line) == StepEnd::Failed)
            return StepEnd::Failed;
        startInvert(w.d, line, w.mode != PathMode::Network);
    }
}

} // namespace

// Stops at the first step that does not end Go. An existing line ("E") ends after the velocity
// step, which leaves its slope as it is.
StepEnd correctSlope(PathWalk& w, std::int32_t line)
{
    if (const StepEnd e = maximumVelocity(w, line); e != StepEnd::Go)
        return e;
    if (model::hasLetter(model::row(w.d.t.Lines, line).Status.str(), 'E'))
        return StepEnd::Go;
    if (const StepEnd e = excessDepth(w, line); e != StepEnd::Go)
        return e;
    return minimumVelocity(w, line);
}

} // namespace design
