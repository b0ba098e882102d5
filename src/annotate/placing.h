// Where the annotation puts its texts and blocks: the midpoint of a line,
// the rotation that keeps a text along a line readable, the
// entity of a line of the tables as it stands in the drawing; and the steps
// the commands share: the document prepared, the output of a run erased.
#pragma once

#include "model/progress.h"
#include "model/tables.h"
#include "network/drawn_net.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "platform/cad/point.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace annotate {

// x and y the means of the two points' x and y; z 0.
[[nodiscard]] cad::Point midpoint(const cad::Point& s, const cad::Point& e);

// The direction d in degrees of the line from s to e (model::LineAng,
// -90 < d <= 270) turned so that what lies along it reads upright: above 90
// by -180, and a d between -90 and -85 (exclusive) by -180 once more (it
// then reads upwards).
[[nodiscard]] double readableDegrees(const cad::Point& s, const cad::Point& e);

// The rotation in radians of a text along the line from s to e:
// readableDegrees with pi taken as 3.14159.
[[nodiscard]] double textRotation(const cad::Point& s, const cad::Point& e);

// The drawing entity of line i of the tables when it still stands in `doc`;
// a null entity when Ent holds none for it or it was erased.
[[nodiscard]] cad::Entity lineInDrawing(const model::Tables& t, std::int32_t i,
                                        const cad::Document& doc);

// The document of the working set activated, "Active Document =" with its
// name and `entry` logged, and the layers made (an existing one is kept).
void prepareDocument(network::DrawnNet& net, const std::string& entry,
                     std::span<const char* const> layers);

// Erases the entities not erased yet, the bar following them, and clears
// the bar.
void eraseShown(model::Progress& progress, const std::vector<cad::Entity>& entities);

// While it lives, the entities added to `doc` go on layer `name` (made when
// missing) as they are made, which spares every one a change of layer;
// the layer active before is made active again at its end.
class OnLayer {
public:
    OnLayer(cad::Document& doc, const std::string& name);
    ~OnLayer();
    OnLayer(const OnLayer&) = delete;
    OnLayer& operator=(const OnLayer&) = delete;

private:
    cad::Document& m_doc;
    cad::Layer m_before;
};

// "entity 2F" (its handle), for a log line naming an entity.
[[nodiscard]] std::string entityWhere(const cad::Entity& e);

} // namespace annotate
