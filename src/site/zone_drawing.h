// What the zone, area and package commands work on: the drawing (the
// application for its zooms, the document, its model space), the sewer layer
// named by the panel's sewer-layer list, the sink they report to and the
// progress of the running command; and how each of them ended.
#pragma once

#include "cad/tally.h"
#include "model/drawing_mistakes.h"

#include "model/progress.h"
#include "model/report.h"
#include "platform/cad/geometry/polygon_index.h"
#include "platform/cad/geometry/stop.h"
#include "platform/cad/point.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace cad {
class Application;
class Document;
class Block;
class SelectionSet;
class Entity;
} // namespace cad

namespace model {
struct State;
}

namespace site {

struct ZoneDrawing {
    cad::Application& acad;
    cad::Document& doc;
    cad::Block& space; // model space
    std::string sewerLayer;
    model::Sink& out;
    model::Progress& progress;
    cad::Point P0{}; // project reference point: where the error markers start
    // What the command found on the layers it reads and could not use, and
    // the mistakes the zones stand on by kind (zone_mistakes.h), as the
    // closing check of a design counts them.
    std::vector<model::DrawingMistake> unread = {};
    cad::Tally mistakes = {};
    // How "Region" wrote the population values of the lines, when it ran to
    // its end.
    std::optional<model::WrittenKinds> written = {};
    // What the last run drew, which this run erases when it ends ("Region"):
    // none of the command's steps reads it.
    std::unordered_set<std::uint32_t> gone = {};
    // What the closing check of a design names, in place of the command's
    // own stop text, when a drawing failure stops the command after it set
    // this: "Region" sets it as it begins to write the lines' values
    // (kRegionStoppedWriting). None: the command's own text.
    const char* stopped = nullptr;
};

// How a command ended.
enum class ZoneEnd {
    Done,      // ran to its end
    Cancelled, // stopped by Esc ("Ready" reported)
    Failed,    // stopped by data it cannot use (reported)
};

// Whether Esc may stop a loop ("Region", "Set Package") or the loop runs to
// its end ("Set Area").
enum class EscKey { Polled, Ignored };

// The commands' view of the program state: the drawing of the connection
// (cad::Error kObjectNotSet when there is none) and the sewer layer chosen in
// the panel.
ZoneDrawing zoneDrawingOf(model::State& st, model::Sink& out, model::Progress& progress);

// Erases every entity of `items`, in order, showing the progress; false when
// Esc stopped it (the rest stays).
[[nodiscard]] bool eraseEach(ZoneDrawing& z, const std::vector<cad::Entity>& items, EscKey esc);

// The vertices of a polyline, one by one whatever its kind, where the plan
// shows them (cad::Entity::PlanShape: a polyline drawn mirrored has them
// where it stands on the screen, not in its own plane's coordinates).
std::vector<cad::Point> polylineVertices(const cad::Entity& polyline);

// The TEXTs on `layer` lying wholly inside the polygon (the window-polygon
// selection's rule), through the selection set "reg_sset4"; those the run
// erases at its end, and those in another plane than the drawing's
// (cad::outOfPlan: named with what their layer holds unread), left out.
// The polygon is indexed once for all that is looked for in it
// (cad::geom::PolygonIndex): the one test of what lies in a zone, an area
// polygon or a package.
std::vector<cad::Entity> textsInside(ZoneDrawing& z, const cad::geom::PolygonIndex& polygon,
                                     const std::string& layer);

// The Esc key for a long computation of a command (cad::geom::Stop): read
// through the progress's poll, at most once per its interval; once it was
// down, `down` is set and the answer stays true.
cad::geom::Stop escStop(ZoneDrawing& z, bool& down);

// Passes `done` of `total` in a loop: the progress shown, and Esc read when
// the loop polls it; true when Esc stops the loop.
[[nodiscard]] bool stepStops(ZoneDrawing& z, long long done, long long total, EscKey esc);

} // namespace site
