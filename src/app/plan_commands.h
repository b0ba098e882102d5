// The commands that write the design into the plan (src/annotate): "Set
// Data", "Color Reset", "Direct", "DS Block", "Set Length", "Err-Display"
// and "Draw Plan", run on the drawing of the connection with the sewer
// layer chosen in the panel. They have no error trap of their own: a
// drawing failure ends them at the command dispatch, which logs and shows
// it; what was written before it stays.
#pragma once

namespace model {
struct State;
}

namespace app {

// "Set Data": on the drawing of the first line of the tables (which becomes
// the connected drawing), the old output cleared, the diameter carriers and
// the settings text written again (each replacing its old carriers only
// once written; a failure of either ends the command with the old ones in
// place), then the results of every line. With no line of the tables in a
// drawing it logs and shows that and changes nothing.
void Command18_Click(model::State& st);

// "Color Reset": the lines of the sewer layer recoloured from their address.
void Command19_Click(model::State& st);

// "Direct": flow arrows and manhole symbols by velocity and depth.
void Command20_Click(model::State& st);

// "DS Block": the lines of the colour typed in the value box labelled; then
// the box "<n> Sewer Line With Color = <value box> Found", and the same
// text logged with "DS Block..." on a second line. Esc: no box.
void Command21_Click(model::State& st);

// "Set Length": the length texts and the check typed in the value box.
void Command30_Click(model::State& st);

// "Err-Display": the error markers switched between lines and circles.
void Command31_Click(model::State& st);

// "Draw Plan": the connection made again (ending when it fails), the
// settings stored into the drawing (setacad), then the plan lines redrawn
// from the tables.
void Command47_Click(model::State& st);

} // namespace app
