// Line flow design (QCalc): the one way to design a single line. Without storm
// data it runs the line design once; with storm data it repeats the line
// design while working out the line's concentration time and its storm flow by
// the rational formula with a two-range intensity curve, until the design
// velocity settles. It reports how the line ended into the sink (reportLine).
#pragma once

#include "design/context.h"
#include "design/line_report.h"
#include "model/report.h"
#include "model/settings.h"

#include <cstdint>

namespace design {

// Passes of the storm-flow iteration of one line.
inline constexpr int kStormPasses = 20;
// Velocity change (m/s) below which the storm-flow iteration has settled.
inline constexpr double kVelocitySettled = 0.05;

// Rainfall intensity at concentration time ct (min) by the two-range curve:
// A1 / (ct + C1)^B1 below InterConTime, A2 / (ct + C2)^B2 from it on.
[[nodiscard]] double intensity(const model::Settings& st, double ct);

// Designs `line` with its flows. Storm data are present when A1Coef and
// B1Coef are both non-zero; then each pass sets the line's CT and Calc Qsw
// (at least the Qsw of every line ending at its start node), designs the
// line, and sets Qd = Qsw + the peaked flow of group 2 + Qinf2 + QaddTot; a Qd
// that overloads the pipe just chosen has the line sized again while a larger
// table row exists (not when the context keeps the pipes, nor an existing
// line). In design mode a velocity above the Maxvel of the line's
// row lowers its Slope by 0.001 for the next pass, never below its minimum
// slope; not for a line flagged "S" nor a pipe running full (its velocity,
// the flow over its section, does not fall with its slope), and an existing
// line ("E") keeps its slope: the excess is reported. Each pass takes its
// travel time at the design velocity of the pass before (0.5 m/s for a line
// without one), which for a pipe running full is that of its flow through
// the full pipe (lineVelocities). A line still overloaded at the end is
// Overloaded (marker 49). A line whose values are not all numbers, or whose
// design leaves one, fails. A failed computation or design ends this line
// only: its report goes into `out` once (reportLine) and is returned; the
// next call designs its line as usual. May repair PeakFactor1, PeakFactor2
// (0 or less becomes 1) and InterConTime (180 when not above MinConTime) in
// the settings.
[[nodiscard]] LineReport QCalc(const Context& d, std::int32_t line, model::Sink& out);

} // namespace design
