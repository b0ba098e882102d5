// The sewer lines read from the drawing into the line tables: every LINE on
// the sewer layer, in selection order, each checked against its "MAA"
// number; the lines of the chosen package go into Lines (their entities in
// Ent), the others into OuterLines. Uses the line-data readers of
// line_data.h and the selection sets of cad/selection_sets.h.
#pragma once

#include "capture/reader.h"
#include "model/drawing_mistakes.h"

#include <string>
#include <vector>

namespace capture {

struct LinesRead {
    ReadEnd end = ReadEnd::Done;
    bool allPackages = true; // the package filter read every package ("All" in any case)
    // What the sewer layer holds that is not read (nameUnreadOnSewerLayer).
    std::vector<model::DrawingMistake> unread;
};

// Names what `sewerLayer` holds besides its lines (nameUnreadOnSewerLayer,
// kept in `unread`), selects the lines of `sewerLayer` (set "temp"), n of them, of which m are
// in `package` (every line when it reads "All" in any case; otherwise a line
// whose "PACKAGE" item 1 equals it exactly; the count shows as progress),
// reports status "Get Sewer data" and the log line "Get sewer data n Line",
// sizes the tables for n lines of which m in the package, and reads the
// lines: each line's "MAA" number must be its position, else "Match error"
// in a box, the line's place logged after it, and Failed; package lines fill
// Lines 1..nL and Ent(1..nL) and move P0 x and y up to their end points,
// the others fill OuterLines 1..nOuter and Ent(m + 1 ..). A line without
// "SEWER" data gets marker 1 "New Sewer Line"; a group missing items gets
// marker 1 saying so, one holding a text where a number belongs marker 1
// naming the item; such a group is not read. Esc before a
// line: Cancelled ("Ready"). The bar is cleared at the end. Throws cad::Error on a drawing failure.
[[nodiscard]] LinesRead readLines(Reader& r, const std::string& sewerLayer,
                                  const std::string& package);

} // namespace capture
