// The zone block "Areablock": its definition (a circle and seven attribute
// definitions: Zone, Area1, Area2, Den1S, Den2S, Den1, Den2), its insertion,
// defining it first where the drawing lacks it, the reading and writing of
// its attributes by tag, and the zone blocks lying inside a polygon.
#pragma once

#include "model/drawing_mistakes.h"
#include "platform/cad/entity.h"
#include "site/zone_drawing.h"

#include <string>
#include <vector>

namespace cad {
class Document;
}

namespace site {

// The room a zone block needs round its insertion point to lie inside its
// zone, m: its circle of 0.3 and its attribute texts of height 0.1, up to
// eight characters, running 0.7 to the right of it.
inline constexpr double kBlockRoom = 1.0;

// Defines the block "Areablock" (base point 0.1, 0, 0) on layer
// "AREA-BLOCK", which becomes the drawing's active layer and stays so.
void defineAreaBlock(cad::Document& doc);

// A zone block "AREABLOCK" at p in model space, scales 1 and rotation 0; a
// drawing without the block gets its definition first.
cad::Entity insertAreaBlock(ZoneDrawing& z, const cad::Point& p);

// The zone blocks (inserts of "Areablock") whose insertion points lie inside
// the polygon, in drawing order: the block counts for the zone it stands in
// even where it reaches over the zone's side, and one standing on a side two
// zones share counts for one of them (cad::geom::PolygonIndex::holds).
// Found through the selection set "blk_sset4" (a crossing window over the
// polygon's extent), which stays. One in another plane than the drawing's
// (cad::outOfPlan) is left out ("Set Area" names it: zoneBlocksUnread).
std::vector<cad::Entity> blocksInside(ZoneDrawing& z, const cad::geom::PolygonIndex& polygon);

// The zone blocks blocksInside leaves out, wherever they stand, named in the
// log at their places in plan ("1 Areablock insert is not read as zone
// blocks: inserted in another plane than the drawing's; insert them in plan
// (at x,y)"); returned as the closing check of a design counts them.
std::vector<model::DrawingMistake> zoneBlocksUnread(ZoneDrawing& z);

// What a zone block holds: "AREA1", "AREA2" (m2), "DEN1S", "DEN2S" (persons
// per hectare), each value its text read whole (model::drawnNumber: 0 when it
// is no number); tags compared trimmed and upper-cased; of two attributes
// with one tag the later counts.
struct BlockValues {
    double area1 = 0.0;
    double area2 = 0.0;
    double den1s = 0.0;
    double den2s = 0.0;
};
// As `command` reads them ("Region" the values it wrote, "Set Area" those
// the user types): a value not read whole is named in `out` at the block
// (model::drawnNumberNote; an empty one reads 0 unsaid).
BlockValues readBlockValues(const cad::Entity& block, model::Sink& out, const std::string& command);

// Writes `text` into every attribute tagged `tag` (upper case); false when
// the block has none.
bool setAttribute(const cad::Entity& block, const std::string& tag, const std::string& text);

// A value as the block's attributes and the notes show it: its plain decimal
// text after rounding half to even to `decimals` decimals.
std::string valueText(double value, int decimals);

} // namespace site
