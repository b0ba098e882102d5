// Zone sides drawn as polylines and arcs. "Region" makes its zones of
// lines, so each polyline (light-weight or old-style, closed or not) and
// each arc on "AREA", "DENSITY" or "AREA-DENSITY" is read as the straight
// lines between its vertices (an arc, and a bulge of a polyline, as the
// chord between its ends): for the run they stand as LINEs on the curve's
// layer, which the checks and the passes take like drawn lines, and the run
// erases them at its end, however it ends. What else lies on those layers
// (circles, ellipses, splines, curves in another plane than the drawing's,
// texts, inserts, and on "DENSITY" the texts that give no density) is named
// by kind with its places (nameUnreadOnZoneLayers).
#pragma once

#include "model/drawing_mistakes.h"
#include "platform/cad/entity.h"
#include "site/zone_drawing.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace site {

// What the zone layers hold that "Region" does not read, each kind logged
// (cad::unreadEntities with the zone layers' advice: zone_messages.h) and
// returned as the closing check of a design counts it.
std::vector<model::DrawingMistake> nameUnreadOnZoneLayers(ZoneDrawing& z);

// The lines standing for the curves of the zone layers during a run.
class CurveSides {
public:
    CurveSides() = default;
    CurveSides(const CurveSides&) = delete;
    CurveSides& operator=(const CurveSides&) = delete;
    // Erases the lines still in the drawing.
    ~CurveSides();

    // Makes the lines of every polyline and arc in plan on the zone layers.
    // A polyline whose sides are all too short is named (notZoneSide); a
    // curve whose chords run more than 0.1 off it is named too: "polyline
    // on AREA at 100.00,200.00: its 2 arcs are read as the straight lines
    // between their ends (up to 17.50 m off the curve)".
    void read(ZoneDrawing& z);

    // What a boundary line was drawn as: "line" for a drawn LINE, "side of
    // a polyline" or "arc" for a line standing for a curve.
    std::string drawnAs(const cad::Entity& line) const;
    // A boundary line from s to e for the log (zone_messages.h
    // boundaryWhere): "AREA line from ... to ...".
    std::string where(const cad::Entity& line, const cad::Point& s, const cad::Point& e) const;
    // Its kind with its article (boundaryKind): "an AREA line".
    std::string kind(const cad::Entity& line) const;

private:
    std::vector<cad::Entity> m_lines;
    std::unordered_map<std::uint32_t, std::string> m_drawnAs;
};

} // namespace site
