// Where water leaving a point of the drawn network goes: along every line of
// the sewer layer starting there, to its end, and on, each line followed at
// most once. The walk of "Edit" asks it before it turns a line already
// routed, so that no turn closes a loop of lines draining into each other.
#pragma once

#include "platform/cad/entity.h"

#include <string>

namespace cad {
class Document;
}

namespace capture {

// Whether water leaving `from` reaches `to` (points meeting as coincide()
// says) along the lines of the sewer layer `layer`, `skip` left out. Finds the lines
// starting at a point by a small crossing window (selection set "Edit2").
// Throws cad::Error when the drawing fails.
[[nodiscard]] bool drainsTo(cad::Document& doc, const std::string& layer, const cad::Point& from,
                            const cad::Point& to, const cad::Entity& skip);

} // namespace capture
