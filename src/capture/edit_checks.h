// The first checks of "Edit" on the drawn lines of the sewer layer and of
// layer "EDIT": texts on the sewer layer erased, lines too short erased or
// marked, lines without line data sent to "EDIT", the view zoomed to the
// network, and the lines selected ("ss4") for numbering. Works through the
// drawing host's selections (cad/selection_sets.h); reports to the sink.
#pragma once

#include "capture/reader.h"
#include "model/drawing_mistakes.h"

#include <string>
#include <vector>

namespace capture {

// Every entity on the sewer layer `layer` other than a LINE, a TEXT (the
// program's line numbers and markers; "Edit" erases them) or an "IN-OUT"
// insert named in the log, by kind, with its place (cad/unread_entities.h):
// "Edit" and "Get Data" read only the lines; then the lines on other sewer
// layers meeting the network (other_layers.h). The kinds named come back, as
// a closing check counts them.
std::vector<model::DrawingMistake> nameUnreadOnSewerLayer(Reader& r, const std::string& layer);

// In order:
// - every TEXT on `layer` erased (layer "TEMP" made first; status "Edit",
//   then "Erase Text" after each erasure);
// - every other entity on `layer` that is no LINE named (nameUnreadOnSewerLayer);
// - "Check Xdata" (status and log); a line of 2 units or less (its 3D
//   length) erased, one shorter than 4 marked 40 "Error : Length <4" at its
//   start;
// - a line without "SEWER" data moved to layer "EDIT";
// - the view zoomed to the box of the lines' ends, then to 0.9 of it;
// - the selection "ss4" made afresh (the lines of `layer`, then those of
//   "EDIT"), its count logged ("12 Line"); none gives the box and the log
//   line "Nothing Selected";
// - the drawing's units named where the lines' sizes say millimetres
//   (drawing_units.h).
// Returns the members of "ss4" in order; the lines erased and the units, as
// the closing check of a design counts them, come into `found`. Throws cad::Error when
// the drawing fails.
[[nodiscard]] std::vector<cad::Entity> checkDrawnLines(Reader& r, const std::string& layer,
                                                       std::vector<model::DrawingMistake>& found);

} // namespace capture
