// Sewer lines drawn on another sewer layer than the one chosen: "Edit" and
// "Get Data" read the chosen layer only, so a line on "SEWER-2" that meets
// the network is left out of its design, and so is what drains through it.
// Found through the drawing's selections and a spatial index of the
// network's line ends, never by comparing all pairs.
#pragma once

#include "capture/reader.h"
#include "model/drawing_mistakes.h"

#include <string>
#include <vector>

namespace capture {

// Every LINE on a layer whose name begins with "SEWER" (any case) other than
// `layer` and "SEWER-Main" (where "Main" copies the main lines), one of whose
// ends lies at an end of a line of `layer` or of "EDIT" (kCoincide in x and
// in y), named in the log with both its ends and where it meets the
// network; a copy of a network line (both ends at that line's ends) is not
// named, the network holds that pipe. Nothing is asked of the drawing when
// no such layer exists, or when `layer` is "SEWER-Main" (its lines are
// copies of the network's). The lines named come back as the closing check
// of a design counts them. Throws cad::Error when the drawing fails.
std::vector<model::DrawingMistake> nameLinesOnOtherSewerLayers(Reader& r, const std::string& layer);

} // namespace capture
