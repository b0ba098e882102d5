// Whether the drawing's sizes say it is drawn in millimetres: the program
// reads a drawing unit as a metre (levels, lengths, the tolerances by which
// ends join and texts are found), so such a drawing finds no text, joins no
// end and designs pipes a thousand times too long, and every message names
// only a consequence.
#pragma once

#include "capture/reader.h"
#include "model/drawing_mistakes.h"

#include <vector>

namespace capture {

// The sewer lines `lines` as the drawing's sizes judge them: when half of
// them or more are longer than no pipe runs between two manholes (1000
// units, read as metres), the log names the drawing's units, with the middle
// length and, where it says so, that its units header ("$INSUNITS") names
// millimetres; that kind comes back as the closing check of a design counts
// it. A header naming millimetres on a drawing whose sizes are metres'
// says nothing: the sizes are what the program reads. Nothing for no line.
// Throws cad::Error when the drawing fails.
std::vector<model::DrawingMistake> nameDrawingUnits(Reader& r,
                                                    const std::vector<cad::Entity>& lines);

} // namespace capture
