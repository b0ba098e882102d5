// Line design (designline): chooses one line's diameter from the diameter
// table for its design flow Qd, raising its slope to the row's minimum slope,
// then computes its infiltration, recomputes its flows (calcflow) and its
// velocities (linepar). An existing line ("E") keeps diameter and slope. The
// result says how the design ended; reportLine and the design run show it.
#pragma once

#include "model/state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace design {

// Error numbers of failed line computations, as shown to the user.
inline constexpr std::int32_t kErrInvalidArgument = 5; // power or root of a negative number
inline constexpr std::int32_t kErrOverflow = 6;
inline constexpr std::int32_t kErrNoRow = 9; // no table row where one was needed
inline constexpr std::int32_t kErrDivisionByZero = 11;

// Marker number of a line that cannot carry its design flow.
inline constexpr std::int32_t kOverloadMarker = 49;

// An error marker for the design run to draw: a LINE from the start point of
// the line's entity to the project reference point, colour `number`, with
// `text` logged (ErrMark).
struct ErrorMarker {
    std::int32_t line = 0;
    std::int32_t number = 0;
    std::string text;
};

// How the design of a line ended.
enum class LineEnd {
    Done,       // designed (possibly overloaded, see LineReport::overload)
    Abandoned,  // its diameter, or the estimate for its flow, is above the
                // last table row: nothing designed; the text is logged
    NoDiameter, // no diameter could be chosen (empty table, a row of diameter
                // 0, an "F" line without a diameter): the text is shown and
                // status panel 1 reads "Error"
    Failed,     // a computation failed: error number and description; the
                // error is shown and logged and status panel 1 reads "Error"
};

struct LineReport {
    std::int32_t line = 0;
    LineEnd end = LineEnd::Done;
    std::int32_t errorNumber = 0; // Failed
    std::string text;             // Abandoned: log line; NoDiameter: message; Failed: description
    // "Q/Qf = ..." of a line no table row can carry at its design flow, shown
    // in a message box; empty when the line carries it.
    std::string overload;
    // Marker 49 with the overload text, unless the network came from a
    // spreadsheet (ExcelNet set), where the text is only shown.
    std::optional<ErrorMarker> marker;
};

// Designs `line` (1..nL; other numbers return at once with Done) for
// Calc(line).Qd: writes Lines Dia, Slope and, when a given diameter fails its
// filling check, drops the "D" flag from Status (its other letters stay);
// Calc Qinf1, Qinf2, the flows (calcflow) and the velocities Vd, Vavg2, Vmax1
// where the line runs partly full. Writes run.nMann.
LineReport designline(model::State& s, std::int32_t line);

// Makes a line's report visible as the design has always done: the log line of
// an abandoned line; the message and status panel 1 "Error" of a line without
// diameter; the error message, its log line and "Error" of a failed
// computation; the "Q/Qf = " message of an overloaded line. The marker is left
// to the caller, whose ErrMark also logs its text.
void reportLine(model::State& s, const LineReport& r);

} // namespace design
