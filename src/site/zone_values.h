// The steps "Region" runs for each zone of each pass, through which areas and
// densities reach the sewer lines:
// - pass 1 (sub-zones): a zone block holding the sub-zone's area;
// - pass 2 (density zones): the density texts inside give the zone's
//   densities, written into its zone blocks;
// - pass 3 (area zones): its zone blocks give its total areas and
//   area-weighted densities, shared out to its sewer lines;
// - every pass a leader line, passes 2 and 3 an outline polyline.
#pragma once

#include "platform/cad/entity.h"
#include "site/label_place.h"
#include "site/line_numbers.h"
#include "site/zone_drawing.h"
#include "site/zone_loops.h"
#include "site/zone_polygon.h"
#include "site/zone_shares.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace site {

// A zone whose lines a run may leave without any density: a density zone
// without a density text, or an area zone in no density zone.
struct ZoneWithoutDensity {
    std::string where;                // "density zone 3 at 100.00,200.00"
    bool densityZone = true;          // false: an area zone in no density zone
    std::vector<std::uint32_t> lines; // the lines whose texts lie in it
    double area = 0.0;                // a density zone's area, m2
    // The lines of the area zones its zone blocks lie in: their densities
    // count its area with density 0.
    std::unordered_set<std::uint32_t> lowered;
    cad::Point at{}; // its label point
};

// An outline of the area pass holding sewer lines in what is left of it:
// those lines lie in no area zone and keep the values they had.
struct OutlineWithLines {
    cad::Point at;                    // a point inside what is left of it
    std::size_t zones = 0;            // the zones it holds
    std::vector<std::uint32_t> lines; // the lines whose texts lie in what is left
};

// The groups a density zone found a density text of (D1/P1, D2/P2).
struct ZoneGroups {
    std::string where; // "density zone 3 at 100.00,200.00"
    cad::Point at;     // its label point
    std::array<bool, 2> given{};
};

// The share-out of one area zone, written once the run has read every zone.
struct PendingShare {
    ZoneLines lines;
    ZoneShare share;
    cad::Point label;  // the zone's label point
    std::string where; // "area zone 3 at 100.00,200.00"
};

// What one run of "Region" carries from pass to pass.
struct RegionRun {
    LineIndex index; // the lines numbered in pass 1
    // The outer loops that are zones in some pass (zone_loops.h), found in
    // pass 1.
    std::vector<LoopKey> zoneLoops;
    // The area zones, found in pass 1 (zone_loops.h): a sub-zone lying in
    // one is a zone.
    std::vector<ZoneArea> areaZoneShapes;
    // The regions of each pass and their nesting, made in pass 1
    // (zone_loops.h).
    std::array<std::vector<RegionShape>, 3> shapes;
    std::array<std::vector<Nesting>, 3> nestings;
    std::array<std::size_t, 3> madeFor{0, 1, 2};
    // The label places of the regions (label_place.h), found once for the
    // passes that share their regions: by the pass they were made for.
    std::array<std::vector<std::optional<Room>>, 3> labels;
    // The kind of the last "D1"/"P1" ("D2"/"P2") text read in pass 2: true
    // for a population, false for a density; none read counts as population.
    std::optional<bool> persons1;
    std::optional<bool> persons2;
    std::unordered_set<std::uint32_t> shared;        // lines given their share in pass 3
    bool densityZones = false;                       // pass 2 found a density zone
    std::unordered_set<std::uint32_t> densityBlocks; // zone blocks a density zone wrote
    std::vector<ZoneWithoutDensity> withoutDensity;
    // The zone blocks of a density zone without a density text: its place in
    // `withoutDensity`.
    std::unordered_map<std::uint32_t, std::size_t> textlessBlocks;
    std::unordered_set<std::uint32_t> noDensity; // lines pass 3 gave density 0 in both groups
    std::vector<OutlineWithLines> outlines;
    // The density zones that found a density text, with the groups they found.
    std::vector<ZoneGroups> groups;
    std::unordered_set<std::uint32_t> readTexts; // density texts a density zone read
    bool areaZones = false;                      // pass 3 found an area zone
    // The area zones' share-outs, in the order of the zones: the lines keep
    // the values they had until the run ends.
    std::vector<PendingShare> pending;
};

// One zone of a pass.
struct Zone {
    int pass = 1;
    std::int32_t number = 0; // the region's position among the pass's regions
    ZonePolygon polygon;
    // The loops cut out of the zone (islands inside it, and loops its own
    // boundary cuts out): what lies in them is not the zone's.
    std::vector<std::vector<cad::Point>> islands;
    cad::Point label;                // where its leader ends and its zone block stands
    double room = 0.0;               // how far the label point lies from the zone's sides, m
    double area = 0.0;               // the region's area less its islands, rounded to whole m2
    std::vector<cad::Entity> blocks; // zone blocks inside (passes 2 and 3)
    // Its polygon and islands indexed for what lies in them (zone_drawing.h
    // textsInside, area_block.h blocksInside): made by indexZone.
    std::optional<cad::geom::PolygonIndex> index;
    std::vector<cad::geom::PolygonIndex> islandIndexes;
};

// Indexes the zone's polygon and islands, once: before its texts, lines or
// blocks are looked for.
void indexZone(Zone& zone);

// The texts or blocks among `entities` whose insertion points lie in none of
// the zone's islands (cad::geom::PolygonIndex::holds; the zone indexed), in
// their order.
std::vector<cad::Entity> outsideIslands(std::vector<cad::Entity> entities, const Zone& zone);

// The TEXTs on layer "Density" lying wholly inside the zone's polygon and
// outside its islands, in selection order (selection set "reg_sset4"); the
// zone indexed (indexZone), as for linesIn.
std::vector<cad::Entity> densityTexts(ZoneDrawing& z, const Zone& zone);
// Whether one of them gives a density or a population (D1, D2, P1, P2).
bool holdsDensityText(ZoneDrawing& z, const Zone& zone);

// The lines whose line-number texts lie in the zone (or in what is left of
// an outline), outside its islands, in the order of the texts.
std::vector<std::uint32_t> linesIn(ZoneDrawing& z, const Zone& zone, const LineIndex& index);

// The steps of one zone in order: the outline (passes 2 and 3), the density
// values (pass 2) or the area values with the share-out (pass 3), and the
// close step (the leader line; pass 1 the zone block; pass 3 marker 11 when
// no TEXT on the sewer layer lies in the zone).
//
// The texts and blocks of a zone are those lying wholly inside its polygon
// and outside its islands. Density values: "D1" ("D2") gives density 1 (2) and the kind density,
// "P1" ("P2") the value / area x 10000 and the kind population (a zone whose
// area rounds to 0 gets marker 15 at such a text, which counts nothing); the
// blocks get "ZONE" "DEN-" and the number, "DEN1S", "DEN2S" rounded to two
// decimals, layer "DEN-TXT". Area values: the blocks' "AREA1" and "AREA2"
// summed, their "DEN1S", "DEN2S" weighted by them; the blocks get "ZONE" the
// number (layer "AREA-BLOCK", colour by layer), "DEN1", "DEN2" rounded to two
// decimals; the lines their shares (zone_shares.h); a text naming no line
// the note "A= 0" (height 0.5). Esc is read between the steps (Cancelled).
[[nodiscard]] ZoneEnd zoneSteps(ZoneDrawing& z, const Zone& zone, RegionRun& run);

// Writes the share-outs of `run.pending` into the lines (zone_shares.h
// shareOut), in order, without stopping: the end of a run that read every
// zone.
void writeShares(ZoneDrawing& z, const RegionRun& run);

// Logs each zone of `run.withoutDensity` whose lines pass 3 gave density 0
// in both groups: "density zone 3 at 100.00,200.00: its 47 lines get density
// 0: add a D1/D2/P1/P2 text inside it", once each, the zone's own lines
// counted. An area zone in no density zone is named only when the drawing
// has density zones: without any, the densities come from elsewhere (a
// density curve, the lines' own data). A density zone without a text whose
// area only lowers the densities of lines that other density zones give
// theirs is named with them: "density zone 3 at 100.00,200.00 has no
// D1/D2/P1/P2 text: its 3.00 ha count as density 0 in the densities of 4
// lines: add a D1/D2/P1/P2 text inside it".
void reportZonesWithoutDensity(ZoneDrawing& z, const RegionRun& run);

// Notes an outline of the area pass (`outline`: its polygon, its islands
// and a point inside what is left of it) that holds `zones` zones, when
// line-number texts lie in what is left of it.
void noteOutline(ZoneDrawing& z, const Zone& outline, std::size_t zones, RegionRun& run);

// Logs each outline of `run.outlines` holding lines that no zone gave a
// share, once each: "area outline at 100.00,200.00 holds 3 zones: its 2
// lines lie in no zone and keep their values: add a D1/D2/P1/P2 text inside
// it if it is a zone". A frame whose margin holds no sewer line is not named.
void reportOutlinesWithLines(ZoneDrawing& z, const RegionRun& run);

} // namespace site
