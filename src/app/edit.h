// "Edit": the drawn lines checked and the network defined from its outlets
// (capture/edit.h) on the drawing of the connection and the sewer layer the
// panel names, run as a network edit (model/stages.h): "Solve", "View",
// "SEWER" and "Output" disabled first, the focus on "Start" at the end.
#pragma once

namespace model {
struct State;
}

namespace app {

// The command's run: the drawing window shown, the drawing activated and
// logged ("Active Document =" and its name), zoomed to its extents, the old
// error markers erased, then the stages of capture::NetDefine. A drawing
// failure ends it: "Document not active" logged first when the drawing is
// gone, its description logged and shown, then the box and the log line
// "Match Error"; the drawing keeps every whole step done before.
void NetDefine(model::State& st);

// The "Edit" button: the network-edit sequence around the log line "EDIT"
// and NetDefine.
void Command1_Click(model::State& st);

} // namespace app
