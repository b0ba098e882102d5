// The program's own block definitions, made in a drawing that lacks the
// outlet block "Endblock": "sheetBlock" (sheet-index frame), "Endblock"
// (outlet with its manhole name), "swd" (flow arrow), "MHB" (manhole),
// "SW" and "IN-OUT" (line data beside a line), all based at the origin.
// A command that inserts one of them defines it alone when it is missing.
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

// Defines the one program block of that name (any letter case) as
// defineBlockSet does, when the drawing lacks it; true when it was made.
// Throws std::logic_error for a name that is none of the six.
bool defineProgramBlock(Document& doc, const std::string& name);

} // namespace cad
