// Entities on a layer a command reads that it does not read: a command that
// takes the lines (or the texts) of a layer names every other kind of entity
// it finds there, with the count and the place, so that nothing the user drew
// for it is passed over in silence ("4 polylines on SEWER are not read as
// sewer lines: draw lines, or explode them (the first at x,y)").
#pragma once

#include "cad/tally.h"
#include "model/drawing_mistakes.h"
#include "model/report.h"

#include <string>
#include <utility>
#include <vector>

namespace cad {

class Document;
class Entity;

// Entities of a type a command reads that it cannot use all the same, by
// what they hold (a text on DENSITY that gives no density) or how they lie
// (an arc or a text in another plane than the drawing's).
struct Unusable {
    std::vector<std::string> types;    // "TEXT": some of LayerUse::types
    bool (*unusable)(const Entity& e); // whether the command cannot use `e`
    std::string as;                    // what they are not read as: "density texts"
    std::string advice;                // what to do
};

// What a command reads from a layer.
struct LayerUse {
    std::string layer;              // as the log names it ("SEWER")
    std::vector<std::string> types; // the entity types it reads: "LINE", "TEXT" ...
    std::string as;                 // what it reads them as: "sewer lines", "level texts"
    // The entity types the program itself keeps on the layer.
    std::vector<std::string> keptTypes = {};
    // What to do with a kind where the general advice does not fit: the
    // entity type and the advice ("CIRCLE", "draw zones with lines ...").
    std::vector<std::pair<std::string, std::string>> advice = {};
    // Entities of a type read that it cannot use all the same.
    std::vector<Unusable> unusable = {};
    // Whether only what `unusable` says is named, the layer's other kinds
    // being another command's to name ("Set Area" reads the density texts
    // of "DENSITY", whose zone sides "Region" reads and names).
    bool unusableOnly = false;
};

// Whether a polyline or an arc cannot be read as a curve in plan: an
// old-style polyline that is a mesh (a surface, no curve), or a curve in
// another plane than the drawing's (cad::outOfPlan, entity.h). The commands
// reading curves in plan leave it out and name it (notPlanCurves).
[[nodiscard]] bool notAPlanCurve(const Entity& e);

// What a command reading the curves of `types` in plan as `as` cannot use
// of them (notAPlanCurve), each reason a kind of its own: a mesh ("it is a
// mesh, a surface, not a curve; " and `drawWith`: "draw zones with lines,
// polylines or arcs"), a curve in another plane than the drawing's ("drawn
// in another plane than the drawing's; draw " `what` " in plan": "zones").
[[nodiscard]] std::vector<Unusable> notPlanCurves(const std::vector<std::string>& types,
                                                  const std::string& as, const std::string& what,
                                                  const std::string& drawWith);

// What a command reading the texts of `types` ("TEXT") in plan as `as`
// cannot use of them: a text in another plane than the drawing's
// (outOfPlan), a reason of its own ("written in another plane than the
// drawing's; write them in plan").
[[nodiscard]] Unusable notPlanTexts(const std::vector<std::string>& types, const std::string& as);

// The blocks (any case) whose inserts a command reads wherever they stand:
// the outlets "Endblock" ("Edit", "Mhname"), the lateral names "Latblock",
// the outlet values "IN-OUT" ("Get Data"), the zone blocks "Areablock"
// ("Set Area") and the user's sheets "Sheetblock" ("Set Sheet"). An insert
// of one of them is used, on whatever layer another command reads.
inline constexpr const char* kBlocksReadAnywhere[] = {"ENDBLOCK", "LATBLOCK", "IN-OUT", "AREABLOCK",
                                                      "SHEETBLOCK"};

// One kind of entity a command does not read from a layer.
struct Unread {
    Tallied found; // "polyline on SEWER", how many and where
    // The log line: "4 polylines on SEWER are not read as sewer lines: draw
    // lines, or explode them (the first at x,y)".
    std::string log;
    // The same as a count, for a closing check: "4 polylines on SEWER not
    // read as sewer lines (the first at x,y)".
    std::string counted;
};

// Each kind of entity on `use.layer` (any case, model and paper space) that
// the command does not read, the program does not keep there and no other
// command reads wherever it stands (kBlocksReadAnywhere), in the
// order the kinds are first met, with how many, what to do, and where they
// stand (each place when there are at most kFewPlaces, else the first one's;
// a TEXT with what it says, an entity without a point by its handle).
// Throws cad::Error when the drawing fails.
[[nodiscard]] std::vector<Unread> unreadEntities(Document& doc, const LayerUse& use);

// Takes out of `inserts` (the inserts of `block`, a block a command reads
// wherever it stands: kBlocksReadAnywhere) those it cannot read as `as`
// ("outlets"): those in another plane than the drawing's (outOfPlan),
// named as unreadEntities names a kind, at their places in plan ("1
// Endblock insert is not read as outlets: inserted in another plane than
// the drawing's; insert them in plan (at x,y)"); none when every insert
// stands in plan. The others keep their order.
[[nodiscard]] std::vector<Unread> unreadInserts(std::vector<Entity>& inserts,
                                                const std::string& block, const std::string& as);

// Each kind's log line put into `out`; the kinds as a closing check counts
// them (model::DrawingMistakes::record gives them their command).
std::vector<model::DrawingMistake> logUnread(std::vector<Unread> found, model::Sink& out);

} // namespace cad
