// "Get  Mh", ">>" and "Latname": the manhole names taken from texts, the
// package scan into the package filter and the list of the lateral names
// (src/capture: manhole_texts.h, package_scan.h, lateral_names.h), on the
// drawing of the connection with the sewer layer chosen in the panel. Each
// runs under its own error trap: a drawing failure is shown in a box with
// its description and ends the command.
#pragma once

namespace model {
struct State;
}

namespace app {

// "Get  Mh": the old error markers erased, the names taken from the texts
// on "MH-TEXT"; when every line was done the record "mhname"/"kuldotag"
// gets "GetMhname" and the number of lines, and "Get Mhname..." is logged.
void Command33_Click(model::State& st);

// ">>": the package filter (Combo2) filled with "All" and the packages the
// lines carry, "All" chosen; a completed scan enables the list.
void Command28_Click(model::State& st);

// "Latname": the lateral names of the "Latblock" inserts in the log.
void Command23_Click(model::State& st);

} // namespace app
