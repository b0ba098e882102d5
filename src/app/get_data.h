// "Get Data": the network read from the drawing into the line tables. The
// command resets the project parameters, then runs the readers of
// src/capture in order (diameter table, project settings, "IN-OUT" blocks,
// sewer lines), puts the stored strategy into "Dia Select :", links one
// package's lines and builds their paths (src/network), and enters the
// panel's "Get Data" stage when everything succeeded.
#pragma once

namespace model {
struct State;
}

namespace app {

// The reading, on the drawing of the connection, the sewer layer named by
// the sewer-layer list and the package chosen in the package filter Combo2.
// Logs "Active Document =" with the drawing's name, zooms to the extents,
// reads the diameter table and the settings, chooses entry DiaSelect - 1 of
// "Dia Select :" (running its choice handling; an entry the list lacks ends
// the reading with "Invalid property value"), applies the "IN-OUT" blocks
// and reads the lines. With one package the lines are linked and their
// paths built. Only when every step succeeded: the "Get Data" stage of the
// panel (all packages or one) and the log line "Get data..."; a linking or a
// path table that failed is reported ("Get data not completed ..."). Esc
// ends the reading with "Ready". A drawing failure is shown in a box (after
// "Activedocument not found" when the drawing is gone) and ends it; what was
// read stays.
void getdata(model::State& st);

// The "Get Data" button: newproject, the log line "Get data", DiaSelect 3
// when it is 0, getdata, then "Set Excel" enabled.
void Command16_Click(model::State& st);

} // namespace app
