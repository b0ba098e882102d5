// Error markers in the drawing: a line from the project reference point P0 to
// the place of a fault, on layer "ERROR", its colour the marker number; the
// marker's message goes to the message log. Works through the drawing
// references of the state (set by the connection to the drawing).
#pragma once

#include "platform/cad/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace model {
struct State;
}

namespace cad {

class Document;

// Draws marker `code` at `at` and logs `message` when it is not empty. A
// marker that cannot be drawn (no drawing connected, a drawing error) is
// reported in the log instead; the caller goes on.
void ErrMark(model::State& st, const Point& at, std::int32_t code, const std::string& message);

// Erases every LINE and CIRCLE on layer "ERROR" (the markers of earlier
// commands), through the selection set "ss4". A drawing failure is shown in
// a message box and ends it.
void ClearErr(model::State& st);
// The same in `doc`; throws cad::Error when the drawing fails.
void ClearErr(Document& doc);

// Erases the markers numbered `numbers` (LINEs on layer "ERROR" of those
// colours), those of one check whose numbers no other check uses, through the
// selection set "ss4". A drawing failure is shown in a message box and ends it;
// without a drawing there is nothing to erase.
void ClearMarkers(model::State& st, const std::vector<std::int32_t>& numbers);

} // namespace cad
