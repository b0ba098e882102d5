// The program's own block definitions, made in a drawing that lacks the
// outlet block "Endblock": "sheetBlock" (sheet-index frame), "Endblock"
// (outlet with its manhole name), "swd" (flow arrow), "MHB" (manhole),
// "SW" and "IN-OUT" (line data beside a line), all based at the origin.
#pragma once

#include <string>

namespace cad {

class Document;

// Defines the six blocks in that order, each with its entities in their
// fixed order (attribute definitions of "IN-OUT": DIA, Slope, INV, Area1,
// Area2, P1, P2). The parts of "sheetBlock" lie on layer "sheet-index" with
// colour by block, the others on layer 0. A definition the drawing already
// holds under one of the names is left as it is. Throws cad::Error when the
// drawing fails.
void defineBlockSet(Document& doc);

// Defines the one block of the set named `name` (any case) as defineBlockSet
// does, when the drawing lacks it; false for a name outside the set. Throws
// cad::Error when the drawing fails.
bool defineProgramBlock(Document& doc, const std::string& name);

} // namespace cad
