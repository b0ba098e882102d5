// The ends of zone boundary lines as the boundary check meets them beyond
// the lines that touch: an end stopping short of another boundary line's
// end by less than the joining distance joins it; an end left open is named
// with what it stops short of. Also the boundary lines near a point, and
// which lines are one side drawn twice.
#pragma once

#include "platform/cad/entity.h"
#include "site/zone_curves.h"
#include "site/zone_drawing.h"
#include "site/zone_messages.h"

#include <string>
#include <vector>

namespace site {

// Whether the line from cs to ce is the line from s to e drawn again: its
// ends within 0.1 of those ends, in x and in y, either way round.
bool sameSide(const cad::Point& s, const cad::Point& e, const cad::Point& cs, const cad::Point& ce);

// Whether a line on `layer` bounds the zones of some pass ("AREA",
// "DENSITY", "AREA-DENSITY", in any case).
bool onBoundaryLayer(const std::string& layer);

// The boundary lines in a crossing window of `half` round `at` (selection
// set "TEST_SS4", deleted after), in drawing order.
std::vector<cad::Entity> boundariesNear(ZoneDrawing& z, const cad::Point& at, double half);

// Joins the start (`atStart`) or the end of `line`, which no line touching
// it joined, to the nearest end of another boundary line lying less than
// kJoinEnds from it in x and in y (a side drawn short of its corner): the
// line's own end is moved, so that whatever meets at that corner stays.
// False when there is none.
bool closeGap(ZoneDrawing& z, cad::Entity line, bool atStart);

// What the open end `end` of `line` stops short of: the nearest other
// boundary line within 5 (none drawn over `line` itself), described as
// `curves` tells.
OpenEnd openEnd(ZoneDrawing& z, const CurveSides& curves, const cad::Entity& line,
                const cad::Point& end);

} // namespace site
