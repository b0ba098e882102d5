// The outer loops that are zones in some pass of a "Region" run. The three
// passes read different layers, so one outer loop may hold other regions in
// one pass and nothing in another: a zone on "AREA" holding a density zone
// drawn on "DENSITY" alone holds it in the sub-zone pass and nothing in the
// area pass. A region that would be an outline in one pass (it holds
// others, lies within none and has no density text of its own) is a zone
// there when its outer loop is a zone's in another pass, so that its area
// is counted in every pass its lines bound; and a sub-zone (pass 1) is one
// wherever what is left of it lies in an area zone, so that the area zone's
// total holds its area whatever layers its sides, its islands and the frame
// round it are drawn on.
#pragma once

#include "site/zone_drawing.h"
#include "site/zone_polygon.h"

#include <array>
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

// The boundary lists of the three passes (zone_boundaries.h boundaryList).
using PassLists = std::array<std::vector<Piece>, 3>;

// What is left of a zone: its outer loop less its islands.
struct ZoneArea {
    std::vector<cad::Point> outer;
    std::vector<std::vector<cad::Point>> islands;
};

// The zones of the three passes as the run knows them before the region
// phases: the outer loops that are zones in their pass, and the area zones
// (pass 3), each a zone also where it would be an outline and its outer
// loop is one of those loops. Made from the passes' boundary lists as the
// region phase makes them; the density texts of a region holding others are
// read as the pass reads them. Esc is read on the way (Cancelled).
struct PassZones {
    std::vector<LoopKey> loops;
    std::vector<ZoneArea> areaZones;
    // The shapes of each pass's regions and where each stands among the
    // others (nestRegions), made once for passes whose boundary lists are
    // the same; none for a pass whose lines close no loop.
    std::array<std::vector<RegionShape>, 3> shapes;
    std::array<std::vector<Nesting>, 3> nestings;
    // Per pass, the pass (0 to 2) its shapes were made for: itself, or an
    // earlier pass with the same boundary list.
    std::array<std::size_t, 3> madeFor{0, 1, 2};
};
[[nodiscard]] ZoneEnd zonesOfPasses(ZoneDrawing& z, const PassLists& lists, PassZones& out);

// Whether `at` lies in what is left of one of `zones`.
bool inZone(const std::vector<ZoneArea>& zones, const cad::Point& at);

} // namespace site
