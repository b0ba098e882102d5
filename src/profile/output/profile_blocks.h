// The profile blocks of the drawing: the block set-up `cfgplot` (the colour
// layers, the items' text styles and the ten definitions "table", "title",
// "Text1", "Text2", "From", "Next-Last", "Kadr", "Rl", "North", "Keyplan",
// each made only when the drawing lacks it, shaped by the drawing items),
// "Del Block" (the inserts of eight kinds erased, their definitions deleted;
// North and Keyplan stay) and "Del Ref." (the sheet-index marks erased).
#pragma once

#include "model/cfg_file.h"
#include "model/report.h"
#include "platform/cad/entity.h"

#include <cstdint>
#include <vector>

namespace cad {
class Document;
}

namespace profile::output {

// What the key plan is made of: the plan's lower-left corner (its base
// point, drawing units), the drawn line of each sewer line 1..nL, and
// whether the network came from a workbook (then no key plan is made).
struct KeyplanSource {
    double PlanMinX = 0;
    double PlanMinY = 0;
    const std::vector<cad::Entity>* Ent = nullptr;
    std::int32_t nL = 0;
    bool excelNet = false;
};

enum class CfgplotEnd {
    Done,   // every missing definition made
    Failed, // an error of the drawing ended it, shown in a box; what was made stays
};

// The block set-up on `doc` (none: no connection, nothing is done). In
// order: layer "9" with colour 9; for items 1..20 the colour layer of a
// shown item and the text style named by a non-empty Style, its font file
// that name ("ROMANS" when the drawing does not know the font); the colour
// layers of items 21..25 with a colour of 0 or more; then each of the ten
// definitions the drawing lacks (names compared in upper case), Keyplan
// only for a network that did not come from a workbook. The attribute x of
// "Text1" and "Text2" runs on from the entity made before it in the call
// (1 after "table", -5 after "title", 0 after a divide line). An entity
// that cannot be reached (an empty line entity) is left out; any other
// error of the drawing is shown in a box and ends the set-up.
[[nodiscard]] CfgplotEnd cfgplot(cad::Document* doc, const model::CfgData& cfg,
                                 const KeyplanSource& key, model::Sink& out);

enum class DelBlockEnd {
    Done,    // inserts erased, definitions deleted
    Refused, // a definition the drawing would not delete: "Erase All
             // Profile for Redefine" shown once, the rest kept
};

// "Del Block": the set "TEST_SS1" (made afresh) takes every insert of
// "KADR", "table", "title", "text1", "text2", "From", "RL", "NEXT-LAST" in
// the whole drawing and erases them; then every definition of those eight
// names (upper case) is deleted. The set stays in the drawing. Any other
// error of a step skips that step.
[[nodiscard]] DelBlockEnd delBlock(cad::Document& doc, model::Sink& out);

// "Del Ref.": erases every TEXT and LINE on layer "Sheet-index" through the
// set "TEST_SS1", which is deleted at the end. Throws cad::Error when the
// drawing fails.
void delRef(cad::Document& doc);

} // namespace profile::output
