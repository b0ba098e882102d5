// The outer loops that are zones in some pass of a "Region" run. The three
// passes read different layers, so one outer loop may hold other regions in
// one pass and nothing in another: a zone on "AREA" holding a density zone
// drawn on "DENSITY" alone holds it in the sub-zone pass and nothing in the
// area pass. A region that would be an outline in one pass (it holds
// others, lies within none and has no density text of its own) is a zone
// there when its outer loop is a zone's in another pass, so that its area
// is counted in every pass its lines bound.
#pragma once

#include "platform/cad/entity.h"
#include "site/zone_drawing.h"
#include "site/zone_polygon.h"

#include <vector>

namespace site {

// A region's outer loop as the passes compare it: its extent and the area
// it encloses.
struct LoopKey {
    cad::Point low, high;
    double area = 0.0;
};
LoopKey loopKeyOf(const ZonePolygon& polygon);
// Whether two regions have one outer loop: the same extent and, within
// rounding, the same area.
bool sameLoop(const LoopKey& a, const LoopKey& b);

// The outer loops of the regions that are zones in their pass, for each of
// the three passes, from the boundary lines of the first pass after its
// checks (those on "temp" set aside), cut as the boundary list cuts them
// and made into regions as the drawing host makes them. The density texts
// of a region holding others are read as the pass reads them.
std::vector<LoopKey> zoneLoopsOf(ZoneDrawing& z, const std::vector<cad::Entity>& boundaries);

} // namespace site
