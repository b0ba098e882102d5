// Line design (designline): chooses one line's diameter from the diameter
// table for its design flow Qd, raising its slope to the row's minimum slope,
// then computes its infiltration, recomputes its flows (calcflow) and its
// velocities (linepar). An existing line ("E"), and every line when the
// context keeps the pipes, keeps diameter and slope; one that cannot carry its
// design flow ends Overloaded. The result says how the design ended;
// reportLine shows it.
#pragma once

#include "design/context.h"
#include "design/line_report.h"

#include <cstdint>

namespace design {

// Designs `line` (1..nL; other numbers return at once with Done) for
// Calc(line).Qd: writes Lines Dia, Slope and, when a given diameter fails its
// filling check, drops the "D" flag from Status (its other letters stay);
// Calc Qinf1, Qinf2, the flows (calcflow, which may repair LimitMaxPf and
// LoadFactor in the settings) and the velocities Vd, Vavg2, Vmax1
// (lineVelocities). Reports nothing: the caller reports the result.
[[nodiscard]] LineReport designline(const Context& d, std::int32_t line);

// The velocities Vd, Vavg2 and Vmax1 of `line` (1..nL) at its flows Qd, Qavg2
// and Qmax1 for its pipe as it stands (linepar at its Slope and Dia, where
// the slope is positive; a line with Qmax1 0 keeps its Vmax1): by the
// partial-flow curves where the flow runs the pipe partly full, the flow
// over the full section where it runs it full, so that a line that cannot
// carry its design flow has the velocity and travel time of that flow
// through the full pipe. Whether it runs partly full at its design flow:
// Qd / Qf (qfull; an empty ratio counts as 0) below 1.
bool lineVelocities(model::Tables& t, const model::Settings& st, std::int32_t line);

// The infiltration of `line` (1..nL) as the line design sets it for the
// methods calcflow leaves to it: by length (methods 1 and 2, with the
// addends of its status, plus that of every line ending at its upstream node,
// unless the main upstream line is flagged "F") and per person (method 4,
// calcflow run after each of its two flows). The lines upstream must have
// theirs already.
void lineInfiltration(model::Tables& t, model::Settings& st, std::int32_t line);

} // namespace design
