// The region phase of a "Region" pass: the pass's boundary lines become
// regions; each region's boundary, exploded, is chained into the zone
// polygon; the regions are nested. A region holding no others is a zone
// and goes through the zone steps (zone_values.h), and so is a region that
// holds others (islands inside it, loops its own boundary cuts out: a park,
// a pond; regions in the bays of its sides) but lies within another. A
// region that holds others and lies within none (a frame, also one whose
// side is split where a zone drawn against it touches it, or one sharing a
// side with another frame) is a zone of what is left of it only when a
// density text of its own stands there; otherwise it is the outline of the
// plan or of a group of zones, whatever margins, strips or slivers it
// leaves round them, and the lines in it keep what they had.
#pragma once

#include "site/zone_drawing.h"
#include "site/zone_values.h"

#include <vector>

namespace site {

// The region phase of a pass on the shapes of its regions (made from its
// boundary list as the drawing host makes regions from lines meeting at
// their ends, zone_loops.h), logged as "Analiz Regions dataPass n" with
// their count and how many are zones (analizLog). Each zone numbered by its
// region's position from 0, with the status "k from N" while it is done,
// its area that of the region less its islands, rounded to whole m2, its
// label point near the vertex of least x where a zone block has room there
// (or the point farthest from its sides, label_place.h), and its zone
// blocks, those standing in it (passes 2 and 3). A region that would be an
// outline is a zone when its outer loop is one of `run.zoneLoops`, and in
// pass 1 when what is left of it lies in one of `run.areaZoneShapes`;
// `nesting` is where each region stands (nestRegions). Esc stops it
// (Cancelled).
[[nodiscard]] ZoneEnd regionPhase(ZoneDrawing& z, int pass, const std::vector<RegionShape>& shapes,
                                  const std::vector<Nesting>& nesting, RegionRun& run);

// The shape of a region whose boundary explodes into `pieces`, of `area`:
// the pieces chained loop by loop, the loop enclosing the most the zone
// polygon, the others the holes its boundary cuts out. `stop` is asked
// between the loops (cad::geom::Stop).
RegionShape shapeOf(const std::vector<Piece>& pieces, double area,
                    const cad::geom::Stop& stop = {});

// The shapes of the regions the pieces of a boundary list make, in the order
// of the regions; none when they close no loop. `stop` is asked on the way
// (cad::geom::Stop).
std::vector<RegionShape> regionShapes(const std::vector<Piece>& boundaries,
                                      const cad::geom::Stop& stop = {});

// Whether a region of a pass gets no zone steps: the outline of a group of
// zones that fill it; or one holding other regions and lying within none
// whose outer loop is none of `zoneLoops` (zone_loops.h) and that has no
// density text (D1, D2, P1, P2) of its own in what is left of it (the
// outline of the plan or of a group of zones). The zone is indexed
// (indexZone) where its density texts are looked for.
bool isOutline(ZoneDrawing& z, const Nesting& nesting, Zone& zone,
               const std::vector<LoopKey>& zoneLoops);

// The nesting of the regions of a pass. A region lies directly inside
// another when a point inside it lies inside the other's outermost loop and
// in none of its holes, and no smaller region holding it lies between them
// (regions are compared by the area of their outermost loops); it lies
// within another when the point lies in the other's outermost loop or in a
// bay of its sides and the other is larger (its bays counted with it).
// Found through a spatial index of the loops' extents. `stop` is asked on
// the way (cad::geom::Stop).
std::vector<Nesting> nestRegions(const std::vector<RegionShape>& regions,
                                 const cad::geom::Stop& stop = {});

} // namespace site
