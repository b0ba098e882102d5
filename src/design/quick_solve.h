// The quick hydraulic pass over the lines as they stand ("Qsolve"): every
// line keeps its diameter and slope; its flows, its ratio to the full-pipe
// capacity and its velocities are computed, its downstream invert follows
// from its upstream invert, and the inverts at the junctions and the
// diameters and slopes are checked.
#pragma once

#include "design/context.h"
#include "model/progress.h"
#include "model/report.h"

#include <cstdint>

namespace design {

inline constexpr const char* kInvertError = "Invert Error";
inline constexpr const char* kCalculationError = "Calculation Error , Please Solve ";

enum class QuickEnd {
    Completed,
    Abandoned,   // the line design gave up on a line (logged): the pass ends there
    InvertError, // a new line starts more than 3 cm above its main upstream line's end (box)
    Unsolved,    // a line without diameter or slope (box)
};

struct QuickResult {
    QuickEnd end = QuickEnd::Completed;
    std::int32_t line = 0; // the line the pass stopped at
};

// For every line, the lines draining into it first (a line's storm flow is
// at least theirs, its infiltration adds theirs): its infiltration as the
// line design sets it (lineInfiltration); calcflow; QCalc for a line with a
// concentration time, keeping its pipe (Context::keepPipes: no line is sized
// again, no slope changed); InvDown = InvUp - Slope x Length, unless the line
// still has the levels a design laid (asLaid: they stay as laid); the bar;
// its velocities for its pipe (lineVelocities: none where it runs full). A
// line whose design the line design gave up ends the pass at the first line
// after it with Q/Qf below 1: Abandoned. The boxes of the line designs are
// gathered and shown once (RunReports). On a design as "Solve" left it, the
// pass gives back its flows, velocities and levels. Then,
// line by line, InvUp - InvDown of the main upstream line above 0.03 (single
// precision), at a line that is not existing ("E": its start is its own
// level, and the check of the criteria names a rise there): "Invert
// Error"; else a line of diameter or slope 0:
// "Calculation Error , Please Solve ". Each box names its line. A pass that
// stops logs at which line and why, that the network is not solved, and
// leaves the status kNotSolved. Needs the network checked.
[[nodiscard]] QuickResult Qsolve(const Context& d, model::Sink& out, model::Progress& progress);

} // namespace design
