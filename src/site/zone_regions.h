// The region phase of a "Region" pass: the pass's boundary lines become
// regions; each region's boundary, exploded, is chained into the zone
// polygon; every region that is no outer region is a zone and goes through
// the zone steps (zone_values.h). An outer region is one whose outline
// encloses another region of the pass (the outline of a group of zones, or
// a zone holding an island): it is no zone, so that every group of zones in
// the drawing is counted once.
#pragma once

#include "platform/cad/entity.h"
#include "site/zone_drawing.h"
#include "site/zone_values.h"

#include <vector>

namespace site {

// Regions made from `boundaries` (AddRegion; a failure throws cad::Error),
// on "T-REGION" (passes 1 and 2) or "A-REGION" (pass 3), logged as
// "Analiz Regions dataPass n" and their count; each zone numbered by its
// region's position from 0, with the status "k from N" while it is done,
// its exploded pieces left on "TEMP" for the pass's clean-up, its area the
// region's rounded to whole m2, its label point near the vertex of least x,
// and its zone blocks (passes 2 and 3). Esc stops it (Cancelled).
[[nodiscard]] ZoneEnd regionPhase(ZoneDrawing& z, int pass,
                                  const std::vector<cad::Entity>& boundaries, RegionRun& run);

// Which of the regions (their polygons and areas) are outer regions: those
// whose polygon holds a point inside a smaller region. Found through a
// spatial index of the polygons' extents.
std::vector<bool> outerRegions(const std::vector<ZonePolygon>& polygons,
                               const std::vector<double>& areas);

} // namespace site
