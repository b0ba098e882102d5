// How the design of one line ended (LineReport) and how the user meets it:
// reportLine puts the report into the command's sink in a fixed order: log
// line, message box, status text "Error", the overload box and its error
// marker in the drawing.
#pragma once

#include "model/report.h"
#include "model/tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace design {

// Error numbers of failed line computations, as shown to the user.
inline constexpr std::int32_t kErrInvalidArgument = 5; // power or root of a negative number
inline constexpr std::int32_t kErrOverflow = 6;
inline constexpr std::int32_t kErrNoRow = 9; // no table row where one was needed
inline constexpr std::int32_t kErrDivisionByZero = 11;

// Marker number of a line that cannot carry its design flow.
inline constexpr std::int32_t kOverloadMarker = 49;

// An error marker of a line: drawn from the start point of the line's entity
// to the project reference point, colour `number`, `text` logged.
struct ErrorMarker {
    std::int32_t line = 0;
    std::int32_t number = 0;
    std::string text;
};

// How the design of a line ended.
enum class LineEnd {
    Done,       // designed
    Overloaded, // designed with the last table row it could take, or an
                // existing pipe, which cannot carry the design flow:
                // LineReport::overload says by how much
    Abandoned,  // its diameter, or the estimate for its flow, is above the
                // last table row: nothing designed; the text is logged
    NoDiameter, // no diameter could be chosen (empty table, a row of diameter
                // 0, an "F" line without a diameter): the text is shown and
                // the status reads "Error"
    Failed,     // a computation failed: error number and description; the
                // error is shown and logged and the status reads "Error"
};

struct LineReport {
    std::int32_t line = 0;
    LineEnd end = LineEnd::Done;
    std::int32_t errorNumber = 0; // Failed
    std::string text;             // Abandoned: log line; NoDiameter: message; Failed: description
    // Overloaded: "Q/Qf = ..." of a line no table row can carry at its design
    // flow, shown in a message box; empty when the line carries it.
    std::string overload;
    // Marker 49 with the overload text, unless the network came from a
    // workbook, where the text is only shown.
    std::optional<ErrorMarker> marker;
    // Log lines about the line that change nothing in its design.
    std::vector<std::string> notes;
};

// Whether the line's design ended without a table diameter or on a failed
// computation: the status reads "Error".
[[nodiscard]] inline bool designError(const LineReport& r)
{
    return r.end == LineEnd::NoDiameter || r.end == LineEnd::Failed;
}

// Marks `r` Overloaded at Q/Qf `ratio`: the "Q/Qf = " text, and marker 49
// unless the network came from a workbook.
void markOverload(LineReport& r, double ratio, bool fromWorkbook);

// Reports `r` into `out`, each report naming the line: the log line of an
// abandoned line; the message box and the status "Error" of a line without
// diameter; the error message box, its log line and the status "Error" of a
// failed computation; the "Q/Qf = " box of an overloaded line and its marker
// (at model::markerStart of the line); then the notes.
void reportLine(const model::Tables& t, const LineReport& r, model::Sink& out);

} // namespace design
