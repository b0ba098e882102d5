// Hydraulic parameters of one line at one flow (linepar): the Manning n the
// line uses, its full-pipe capacity and velocity, and from them the filling
// ratio h/D and the velocity at the flow through the partial-flow curves; a
// flow the pipe cannot carry runs it full, at the flow over its section.
// Existing lines ("E") are evaluated with their own Dia and Slope2; full lines
// ("F", not "E") get the full-flow friction slope and full-pipe velocity.
#pragma once

#include "model/settings.h"
#include "model/tables.h"

#include <cstdint>
#include <optional>

namespace design {

struct LinePar {
    double flow = 0.0; // the flow evaluated, l/s; a full line's Qd
    double dia = 0.0;  // the diameter evaluated, mm; an existing or full line's own Dia
    // Filling ratio h/D at the flow; empty when the line was not evaluated at
    // it (slope not positive, flow 0 or negative, or a full line) or the flow
    // is at or above the full-pipe capacity.
    std::optional<float> filling;
    // Velocity (m/s) at the flow: by the partial-flow curves below the
    // full-pipe capacity, the flow over the full section at or above it (the
    // pipe runs full, fullPipeVelocity); empty where the line was not
    // evaluated at it or a pipe without diameter cannot carry the flow.
    std::optional<double> velocity;
    // The Manning n the line was evaluated with: an existing or full line's
    // own n within 0.01..0.03, else 0.013; any other line's own n within
    // 0.01..0.04, else the n of the diameter's row, 0 becoming 0.013 when the
    // slope is positive.
    float n = 0.0F;
};

// What an evaluation of a line takes from its pipe whatever the flow: the
// Manning n, diameter and working slope, the full-pipe capacity there and the
// flags that shape the velocity. The velocities of one pipe at several flows
// evaluate the pipe once (pipeOf) and each flow on it.
struct PipeFlow {
    // The result where no partial-flow value is computed: n and diameter (a
    // full line's flow too).
    LinePar base;
    bool full = false;       // "F" without "E": the line's Qd, no partial-flow value
    bool fullLetter = false; // an "F" in the status: velocity ratio 1
    bool nVariable = false;  // the depth factor of n applies
    bool evaluable = false;  // the working slope is positive: qf holds the capacity
    double qf = 0.0;         // full-pipe capacity, l/s
};

// The velocity (m/s) of `flow` (l/s) through the full section of a pipe of
// `diaMm` mm: the velocity of a pipe running full.
[[nodiscard]] double fullPipeVelocity(double flow, double diaMm);

// The pipe of `line` as lineparOf evaluates it at the caller's slope (m/m) and
// diameter (mm). Reads only.
[[nodiscard]] PipeFlow pipeOf(const model::Tables& t, const model::Settings& st, std::int32_t line,
                              double slope, double dia);

// lineparOf at `flow` (l/s) of the pipe pipeOf gave.
[[nodiscard]] LinePar lineparOf(const PipeFlow& pipe, double flow);

// Evaluates `line` at `flow` (l/s) with the caller's slope (m/m) and diameter
// (mm), the velocity taking the depth factor of n when nVariable is on. Reads
// only: a full line ("F" without "E") gets its flow, diameter and n.
[[nodiscard]] LinePar lineparOf(const model::Tables& t, const model::Settings& st, double flow,
                                std::int32_t line, double slope, double dia);

// lineparOf, and for a full line ("F" without "E") whose diameter is not 0
// the writes of its hydraulics: the line's Slope (the full-flow slope to four
// decimals plus 0.0001) and Calc Vd (the full-pipe velocity at Qd). Reports
// nothing.
[[nodiscard]] LinePar linepar(model::Tables& t, const model::Settings& st, double flow,
                              std::int32_t line, double slope, double dia);

// linepar at `flow` (l/s) of the pipe of `line` that pipeOf gave.
[[nodiscard]] LinePar linepar(model::Tables& t, const PipeFlow& pipe, double flow,
                              std::int32_t line);

// Writes a linepar result into a line's flow and velocity fields: the flow
// always (a full line's Qd), the velocity only when evaluated.
inline void storeLinePar(const LinePar& r, float& flow, float& velocity)
{
    flow = static_cast<float>(r.flow);
    if (r.velocity)
        velocity = static_cast<float>(*r.velocity);
}

} // namespace design
