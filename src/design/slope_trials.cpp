/*
 * Chooses a first slope for one line, then refines it by trials. The first slope brings the
 * downstream end to its wanted cover, or follows the ground where that would be much steeper. Up
 * to three trials then set the diameter and slope that MinSlopeFit gives and design the line until
 * it settles. A trial falls back to the ground slope when the result runs too steep or deepens too
 * fast. Trials carries the fitted slope smin and diameter dfit between steps, so a fit without a
 * slope reuses the last one; the walk's strategy w.s divides each margin.
 */
#include "design/slope_trials.h"

#include "design/inverts.h"
#include "design/messages.h"
#include "design/min_slope.h"
#include "design/run_reports.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <cstring>
#include <string>

namespace design {

namespace {

constexpr int kTrials = 3;
constexpr int kDiameterPasses = 20;
// Added to a fitted slope, and to a slope whose smaller pipe was enlarged again.
constexpr double kFitMargin = 0.001;
constexpr double kEnlargedStep = 0.0015;
// Ground steeper than 0.5 m/m either way is only reported, in first.
constexpr double kSteepGround = 0.5;
// A downstream depth (m) from which the smaller pipe is not tried.
constexpr double kDeepTrial = 5.0;

// Only a line with none of the letters E, S and D in its status has a slope the design may choose.
bool chosenSlope(const model::SewerLine& l)
{
    const std::string& s = l.Status.str();
    return !model::hasLetter(s, 'E') && !model::hasLetter(s, 'S') && !model::hasLetter(s, 'D');
}

// The downstream line's CoverMin when there is a downstream line, else the line's own.
double coverWanted(const model::Tables& t, std::int32_t line)
{
    const std::int32_t down = model::lineOrNone(t, model::row(t.Links, line).Down);
    return model::row(t.Lines, down > 0 ? down : line).CoverMin;
}

void setSlope(model::SewerLine& l, double slope) { l.Slope = static_cast<float>(slope); }

// What a line design reads and writes of the line itself.
struct LineState {
    float dia;
    float slope;
    float ct;
    std::string status;
    model::LineCalc calc;

    LineState(const model::SewerLine& l, const model::LineCalc& c)
        : dia(l.Dia), slope(l.Slope), ct(l.CT), status(l.Status.str()), calc(c)
    {
    }
    // calc is compared byte for byte with memcmp rather than field by field.
    bool operator==(const LineState& o) const
    {
        return dia == o.dia && slope == o.slope && ct == o.ct && status == o.status
               && std::memcmp(&calc, &o.calc, sizeof calc) == 0;
    }
};

// Holds the state shared by first, trial and diameterLoop; l refers to the line's row, so every
// setSlope changes the table directly.
struct Trials {
    PathWalk& w;
    std::int32_t line;
    model::SewerLine& l;
    double smin = 0.0; // the fitted slope of the last fit that gave one
    double dfit = 0.0; // its diameter, mm

    // The fall of the ground over the length, raised to the minimum slope. For example, GrUp 100.5
    // and GrDown 100.0 over 50 m give 0.01, which is kept unless the minimum is higher.
    double groundSlope() const
    {
        const double g = (static_cast<double>(l.GrUp) - l.GrDown) / l.Length;
        const double ms = minSlopeOf(w, line);
        return g < ms ? ms : g;
    }

    StepEnd first();
    StepEnd trial(bool& more);
    StepEnd diameterLoop(double h);
};

// sc is the slope from InvUp to GrDown − cover − Dia/1000, which puts the pipe top at the wanted
// cover. For example, InvUp 98.0, GrDown 99.0, cover 1.0, Dia 300 and Length 100 give 0.003. The
// ground slope replaces sc when sc exceeds it by more than 0.01/s. The result is then raised to
// the minimum slope and, in PathMode::Larger, to just above smin.
StepEnd Trials::first()
{
    const double cd = coverWanted(w.d.t, line);
    const double g = groundSlope();
    const double sc = (static_cast<double>(l.InvUp) - (l.GrDown - cd - l.Dia / 1000.0)) / l.Length;
    setSlope(l, sc > g + 0.01 / w.s ? g : sc);
    if (l.Slope < minSlopeOf(w, line))
        setSlope(l, minSlopeOf(w, line));
    if (w.mode == PathMode::Larger && l.Slope < smin)
        setSlope(l, smin + kFitMargin);
    if (g > kSteepGround || g < -kSteepGround)
        runBox(w.out, RunBox::GroundSlope, groundSlopeText(g, kSteepGround, l, w.d.endNotes), line);
    return redesign(w, line);
}

// The line designed again and again until it enlarges the fitted pipe (then
// a little steeper) or stops changing.
StepEnd Trials::diameterLoop(double h)
{
    model::LineCalc& c = model::row(w.d.t.Calc, line);
    for (int pass = 0; pass < kDiameterPasses; ++pass) {
        if (w.progress.poll())
            return StepEnd::Cancelled;
        const LineState before(l, c);
        if (redesign(w, line) == StepEnd::Failed)
            return StepEnd::Failed;
        // Only a line under 5 m deep at its downstream end holds to the fitted diameter. When a
        // redesign enlarges it, the slope is steepened by 0.0015 and the loop ends without another
        // design.
        if (h < kDeepTrial && l.Dia > dfit) {
            setSlope(l, l.Slope + kEnlargedStep);
            break;
        }
        // A design of an unchanged line changes nothing: the passes left would repeat it.
        if (LineState(l, c) == before)
            break;
    }
    return StepEnd::Go;
}

// more comes back true only when the trial keeps its result. It is false when the line is too deep
// to try (downstream depth at least 5/s + 2, which is 7 m at s 1) or when the line falls back to
// the ground slope.
StepEnd Trials::trial(bool& more)
{
    more = false;
    const double s0 = l.Slope;
    const SlopeFit fit = MinSlopeFit(w.d, line);
    if (fit.slope)
        smin = *fit.slope;
    dfit = fit.dia;
    const double length = l.Length;
    // If smin would leave the downstream invert above GrDown − CoverMin, smin becomes the slope
    // that puts the pipe top at the line's own CoverMin instead of the coverWanted value.
    if (l.InvUp - length * smin > static_cast<double>(l.GrDown) - l.CoverMin)
        smin = (static_cast<double>(l.InvUp) - (l.GrDown - l.CoverMin - l.Dia / 1000.0)) / length;
    const double h = static_cast<double>(l.GrDown) - l.InvDown;
    if (h >= 5.0 / w.s + 2.0)
        return StepEnd::Go;
    // From 5 m deep, the slope and diameter stay as the last design left them, and only the
    // redesign and settling run.
    if (h < kDeepTrial) {
        setSlope(l, smin + kFitMargin);
        l.Dia = static_cast<float>(dfit);
    }
    if (redesign(w, line) == StepEnd::Failed)
        return StepEnd::Failed;
    if (const StepEnd e = diameterLoop(h); e != StepEnd::Go)
        return e;
    startInvert(w.d, line, w.mode != PathMode::Network);
    layDown(l);
    const double g = groundSlope();
    const double deepening = (static_cast<double>(l.GrDown) - l.InvDown) - (l.GrUp - l.InvUp);
    // The result is too steep when it exceeds the ground slope by more than 0.006/s divided by Dia
    // in metres (0.02 for 300 mm at s 1). It deepens too fast when downstream minus upstream depth
    // exceeds 3 Dia/s (0.9 m for 300 mm at s 1). Either case returns to the ground slope, designs
    // once more, and keeps s0 if that is steeper.
    if (l.Slope > g + 0.006 / w.s / l.Dia * 1000.0 || deepening > 3.0 * l.Dia / w.s / 1000.0) {
        setSlope(l, g);
        const StepEnd e = redesign(w, line);
        if (l.Slope < s0)
            setSlope(l, s0);
        return e;
    }
    more = true;
    return StepEnd::Go;
}

} // namespace

// In PathMode::Larger, MinSlopeFit2 seeds smin and dfit for first, and the trials are skipped.
// startInvert and layDown run for every line, including one skipped as lengthless or not chosen,
// and outside design mode.
StepEnd firstSlope(PathWalk& w, std::int32_t line)
{
    model::SewerLine& l = model::row(w.d.t.Lines, line);
    const bool designing = w.d.calc == model::Calculation::Design;
    Trials trials{w, line, l};
    trials.dfit = l.Dia;
    if (w.mode == PathMode::Larger) {
        const SlopeFit fit = MinSlopeFit2(w.d.t, line);
        if (fit.slope)
            trials.smin = *fit.slope;
        trials.dfit = fit.dia;
    }
    // Negated so that a NaN length also counts as lengthless.
    const bool lengthless = !(l.Length > 0.0F);
    if (designing && chosenSlope(l)) {
        if (lengthless)
            w.out.log(skippedStepText("Slope design", line, "length 0"), line);
        else if (const StepEnd e = trials.first(); e != StepEnd::Go)
            return e;
    }
    startInvert(w.d, line, w.mode != PathMode::Network);
    layDown(l);
    if (!designing || !chosenSlope(l) || w.mode == PathMode::Larger || lengthless)
        return StepEnd::Go;
    bool more = true;
    for (int k = 0; k < kTrials && more; ++k)
        if (const StepEnd e = trials.trial(more); e != StepEnd::Go)
            return e;
    return StepEnd::Go;
}

} // namespace design
