// What "Region" names at its end that makes the values of the lines differ
// from what the drawing means, each at its place in the log and counted as
// a mistake of the drawing (zone_mistakes.h):
// - a density zone without a text of a group that other density zones have
//   a text of: its lines get that group's density 0;
// - a density text lying in no density zone, or across a zone line: it is
//   not read;
// - sewer lines lying in no area zone while the drawing has area zones:
//   they keep the areas and densities they had (those lying in an area
//   outline are named and counted with it).
#pragma once

#include "site/zone_drawing.h"
#include "site/zone_values.h"

namespace site {

// "density zone 3 at x,y has no D1 or P1 text, though other density zones
// have one: its lines get density 1 of 0: add one inside it"; a zone named
// for both groups counted once.
void reportMissingGroups(ZoneDrawing& z, const RegionRun& run);

// Each density text (one that gives a density) on "DENSITY" that no density
// zone read: "density text "D2=500" at x,y lies in no density zone, or
// across a zone line: it is not read: put it wholly inside its zone".
void reportTextsInNoZone(ZoneDrawing& z, const RegionRun& run);

// The sewer lines (on the sewer layer) that no area zone gave a share, when
// some area zone gave one, but those an outline names: "14 sewer
// lines in no area zone keep the areas and densities they had: draw the
// zones round them (the first at x,y)".
void reportLinesInNoZone(ZoneDrawing& z, const RegionRun& run);

} // namespace site
