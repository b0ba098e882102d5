// Where the water leaving a point of the drawn network goes: from the point
// along every line of the sewer layer that starts there, to that line's end,
// and on. The walk that defines the network asks it before it turns a line
// that is already routed, so that no turn closes a loop of lines draining
// into each other. Each line is followed at most once, so the search ends
// after at most as many steps as the layer has lines.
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
