// "Get  Mh": the upstream manhole name of every sewer line taken from the
// manhole-name texts on layer "MH-TEXT": a TEXT whose insertion point lies
// less than 0.4 drawing units from the line's start point in x and in y
// becomes the line's "sewer" item 1 and turns colour 120. The candidates
// are the texts a crossing window of 1 unit either side of the start point
// selects (through the drawing's spatial index); the differences are taken
// in double precision and compared in single precision, so that a text
// exactly 0.4 away does not match in projected coordinates either. Works on
// the drawn network's working set (network/drawn_net.h).
#pragma once

#include "model/drawing_mistakes.h"
#include "network/drawn_net.h"
#include "network/outcome.h"

#include <cstdint>
#include <vector>

namespace capture {

// The command as the closing check of a design names what it found.
inline constexpr const char* kGetMhCommand = "Get  Mh";

struct MhTextsRun {
    network::Outcome end = network::Outcome::Completed;
    std::int32_t lines = 0; // the number of lines selected
    // The mistakes of the name texts, as the closing check of a design
    // counts them: manholes without a name text, texts standing off or
    // aligned at their manholes, texts of different names at one manhole,
    // one name at two manholes, level texts beside a name; each manhole and
    // each text once, however many lines start there.
    std::vector<model::DrawingMistake> found;
};

// Zooms to the extents, takes the sewer-line selection, shows "Get MhName
// [Esc=Cancel]" and logs "Get MhName"; for each line in order, a window
// without texts gives marker 120 "text not found" at its start; every
// matching text turns colour 120 and the last one in selection order gives
// the name; texts of different names there are named in the log, and so is
// a name standing on texts at two manholes. A matching text that reads as a
// ground level (model::readsAsLevel) beside one that does not is a level
// text drawn on the name layer: it is named in the log, once, and gives no
// name (nor takes the colour); where only such texts match, they are names. A line whose window
// holds texts none of which matches gets marker 120 too, once every line is done, naming the
// nearest text that named no other line, how far it stands off or that it is aligned there with its
// insertion point off. A line without "sewer" data that a text matches ends the run with a box
// naming it (Error); Esc ends it with "Cancel" (Cancelled). What was written stays. The selection
// set "TEST2" is made afresh and deleted at the end. Throws cad::Error when the drawing fails.
[[nodiscard]] MhTextsRun manholeNamesFromTexts(network::DrawnNet& net);

} // namespace capture
