// "Gelv" and "Elv-set": the ground levels of the sewer lines from the level
// texts, and the level texts from the spot elevations (engines in src/site).
// Each runs as a network edit: the result commands are disabled first and
// the keyboard focus goes to "Start" at the end.
#pragma once

namespace model {
struct State;
}

namespace app {

// The "Gelv" button (Command4). On the connected drawing: logs "Active
// Document =" with its name, zooms to the extents, erases the old error
// markers, selects the sewer lines of the layer named by the sewer-layer
// list and of layer "EDIT" (set "ss4", left in the drawing) and runs
// site::SetGelv on them. A drawing failure is shown in a box and ends it.
void Command4_Click(model::State& st);

// The "Elv-set" button (Command5). On the connected drawing: logs "Active
// Document =" with its name, shows the host, erases the old error markers,
// zooms to the extents, selects the nodes (the sewer lines as for "Gelv",
// then every insert of block "endblock") and runs site::ElvSet with the
// search window's half-size read from the value box. A drawing failure is
// shown in a box and ends it.
void Command5_Click(model::State& st);

} // namespace app
