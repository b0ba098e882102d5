// "Get Data": the network read from the drawing into the line tables. The
// command resets the project parameters, then getdata reads the diameter
// table (diameters.h) and the project settings (criteria.h), applies the
// "IN-OUT" blocks (inout.h), and reads every sewer line of the chosen
// package into Lines (its entity in Ent) and every other sewer line into
// OuterLines; the panel's buttons then enter their "Get Data" stage.
#pragma once

namespace model {
struct State;
}

namespace capture {

// The reading. Works on the drawing of the connection (doc), the sewer
// layer named by the panel's sewer-layer list and the package chosen in the
// package filter Combo2 ("All" in any case: every package). Logs "Active
// Document =" with the drawing's name, zooms to the extents, runs getdia,
// getcriteria, getinout, then selects the sewer lines (set "temp"), sizes
// the tables for n lines of which m are in the package and reads them in
// selection order: each line's "MAA" number must be its position ("Match
// error" otherwise); package lines fill Lines 1..nL and Ent(1..nL) and move
// P0 x and y up to their end points; the others fill OuterLines 1..nOuter
// and Ent(m + 1 ..). A line without "SEWER" data gets marker 1 "New Sewer
// Line"; a group missing items it must hold gets marker 1 and a log line
// and is not read. When every line was read: with one package, the lines
// are linked (network::connect) and their paths built (network::makepath);
// then the "Get Data" stage of the panel (all packages or one) and the log
// line "Get data...". Esc ends the
// reading with "Ready". A drawing failure is shown in a message box (after
// "Activedocument not found" when the drawing is gone) and ends it; what was
// read stays, and the stage is not applied.
void getdata(model::State& st);

// The "Get Data" button: newproject, the log line "Get data", DiaSelect 3
// when it is 0, getdata, then "Set Excel" enabled.
void Command16_Click(model::State& st);

} // namespace capture
