// The mistakes of the drawing the zones stand on that "Region" and "Set
// Area" find and cannot mend (a zone line with an open end, a zone without a
// sewer line, density texts of one zone that disagree ...), counted by kind
// with their places as the closing check of a design names them again: "2
// zone lines with an open end (at 1.00,2.00 and 3.00,4.00)".
#pragma once

#include "cad/tally.h"
#include "model/drawing_mistakes.h"
#include "platform/cad/entity.h"
#include "site/density_text.h"
#include "site/zone_drawing.h"
#include "site/zone_messages.h"

#include <string>
#include <vector>

namespace site {

// A mistake of kind `kind` at `at`, counted.
void countMistake(ZoneDrawing& z, const MistakeName& kind, const cad::Point& at);

// Marker `m` at `at`, its log line `where`; counted when it marks a mistake,
// and with `met` given, only at a place it met no other mistake of that
// marker at (cad::PlacesMet).
void markZone(ZoneDrawing& z, const Marker& m, const cad::Point& at, std::string where,
              cad::PlacesMet* met = nullptr);

// Whether the density text `text`, read by `command` as `d` with the
// density `density`, has a fault (densityFault); one that has is named in
// the log (densityFaultNote) and counted, and the command skips it.
bool densityFaultCounted(ZoneDrawing& z, const cad::Entity& text, const DensityText& d,
                         double density, const std::string& command);

// What the command found: what the zone layers hold unread, then the
// mistakes counted, by kind.
[[nodiscard]] std::vector<model::DrawingMistake> mistakesOf(const ZoneDrawing& z);

} // namespace site
