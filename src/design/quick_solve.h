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
    InvertError, // a line starts more than 3 cm above its main upstream line's end (box)
    Unsolved,    // a line without diameter or slope (box)
};

struct QuickResult {
    QuickEnd end = QuickEnd::Completed;
    std::int32_t line = 0; // the line the pass stopped at
};

// The infiltration of every line as the line design sets it
// (lineInfiltration, the lines draining into a line first); then for lines
// 1..nL in order: calcflow; QCalc for a line with a concentration
// time; InvDown = InvUp - Slope x Length, unless the line still has the
// levels a design laid (asLaid: the design rounded them to centimetres from
// a slope it keeps as computed, and they stay as laid); the bar; when Qd / Qf
// (qfull) is below 1, the velocities at Qd, Qavg2 and Qmax1 (linepar, lines
// with a positive slope). A line whose design the line design gave up ends
// the pass at the first line after it with Q/Qf below 1: Abandoned. The
// boxes of the line designs are gathered and shown once (RunReports). Then,
// line by line, InvUp - InvDown of the main upstream line above 0.03 (single
// precision): "Invert Error"; else a line of diameter or slope 0:
// "Calculation Error , Please Solve ". Each box names its line. A pass that
// stops logs at which line and why, that the network is not solved, and
// leaves the status kNotSolved. Needs the network checked.
[[nodiscard]] QuickResult Qsolve(const Context& d, model::Sink& out, model::Progress& progress);

} // namespace design
