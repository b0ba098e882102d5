// "DS Block": the sewer lines of one plan colour labelled with attribute
// blocks "SW" of their design values, at each line's midpoint, turned to
// read along the line, on layer "DS" in the line's colour. The labels of
// that colour from an earlier run go first; labels of other colours stay.
#pragma once

#include "annotate/block_inserts.h"
#include "model/tables.h"
#include "network/drawn_net.h"
#include "network/outcome.h"

#include <cstdint>
#include <vector>

namespace annotate {

// The attribute texts of line i by tag: NO the number; DIA Dia; SLOPE per
// mille to 0.1; LENGTH whole; QD to 0.1; VD to 0.01; P1, P2, AREA1, AREA2,
// TAREA1, TAREA2, VS (Vmax1), QM (Qmax1), TP1, TP2 whole (halves to even,
// shortest text). An attribute with another tag keeps its value.
[[nodiscard]] std::vector<TagText> swTexts(const model::Tables& t, std::int32_t i);

struct Labelled {
    network::Outcome end = network::Outcome::Completed;
    std::int32_t count = 0; // lines of the colour labelled
};

// Zooms to the extents, makes layer "DS", shows "set A.P.D.S.L.Q.V Block"
// and logs the three lines naming the tags; erases every INSERT of "SW"
// (set "TEMP") whose colour is `colour`; then for i = 1..nL (bar and its
// percentage following) a line whose entity (Ent) has that colour gets
// "sw" at its midpoint turned by textRotation (the program's "SW" defined
// first in a drawing without it), its attributes filled by swTexts
// (byTag), on "DS" with the entity's colour. Esc is read before
// each label: when down, "Ready" and "Cancel" (Cancelled) with the labels so
// far standing. A line whose entity is gone is logged and passed over.
// Throws cad::Error when the drawing fails.
[[nodiscard]] Labelled dsBlock(network::DrawnNet& net, double colour);

} // namespace annotate
