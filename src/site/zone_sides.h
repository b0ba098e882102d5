// The zone sides of a drawing as "Region" reads them: every LINE, polyline
// (light-weight or old-style, closed or not, with or without bulges) and
// ARC in plan on "AREA", "DENSITY" and "AREA-DENSITY", each read once into
// straight sides held by the run alone: a line is one side, a polyline its
// spans between its vertices, an arc and a bulged span the chords that
// follow the curve as drawn (curve_follow.h). Nothing is drawn for them and
// the user's entities are never changed: the checks join ends and set copies
// aside on these sides. What else lies on those layers (circles, ellipses,
// splines, meshes, curves and texts in another plane than the drawing's,
// texts, inserts, and on "DENSITY" the texts that give no density) is named
// by kind with its places (nameUnreadOnZoneLayers).
#pragma once

#include "model/drawing_mistakes.h"
#include "platform/cad/entity.h"
#include "site/curve_follow.h"
#include "site/zone_drawing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace site {

// What a zone side was drawn as.
enum class DrawnAs { Line, PolylineSide, Arc };

// One drawn entity the sides come from, with its sides
// sides[first, first + count) in drawing order.
struct SideSource {
    std::string layer; // as drawn
    DrawnAs drawnAs = DrawnAs::Line;
    bool closed = false; // a closed polyline: its last side ends where its first starts
    std::size_t first = 0;
    std::size_t count = 0;
};

// One span as the user drew it: a line, an arc, or a polyline's span between
// two vertices; its sides sides[first..last], following the circle round
// `centre` of `radius` for a curve (radius 0: straight).
struct Span {
    std::uint32_t source = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    cad::Point centre;
    double radius = 0.0;
};

// A straight side, in plan (z 0).
struct Side {
    cad::Point a;
    cad::Point b;
    std::uint32_t source = 0;
    std::uint32_t span = 0;
};

// How close in x and in y the ends of a copy of a side lie to its own.
inline constexpr double kSameLine = 0.1;

// Whether a and b lie less than `tolerance` apart in x and in y.
bool near(const cad::Point& a, const cad::Point& b, double tolerance);
// Whether a and b are the same point in plan.
bool meets(const cad::Point& a, const cad::Point& b);
double lengthOf(const Side& s);

struct ZoneSides {
    // By layer ("AREA", "DENSITY", "AREA-DENSITY"), and within a layer the
    // lines before the curves, each in drawing order: the order of the
    // boundary selections.
    std::vector<SideSource> sources;
    std::vector<Span> spans;
    std::vector<Side> sides;
    // Per side: a copy of a side drawn on another entity, left out of the
    // regions (zone_boundaries.h).
    std::vector<bool> aside;

    // A span for the log: "AREA line from 100.00,0.00 to 100.00,99.40",
    // "side of a polyline on AREA from ...", "arc on AREA from ...".
    std::string where(std::size_t span) const;
    // Its kind with its article: "an AREA line", "a side of a polyline on AREA".
    std::string kind(std::size_t span) const;
    // Whether the layer of `source` bounds the zones of `pass` (1 to 3).
    bool bounds(std::size_t source, int pass) const;
    // The side drawn before (after) side i in its entity: none at an open
    // end, the last (first) side round a closed polyline.
    std::optional<std::size_t> before(std::size_t i) const;
    std::optional<std::size_t> after(std::size_t i) const;
};

// A polyline in plan as drawn: its spans followed (curve_follow.h
// followedOutline), a polyline drawn from below turned into the drawing's
// plane.
std::vector<cad::Point> polylineOutline(const cad::Entity& polyline);

// How near a side of another entity passes a curve's chord point where the
// two touch: twice as far as a chord runs off its curve at most.
inline constexpr double kTouch = 2 * kFollow;

// Reads the zone sides of the drawing (selection set "TEST_SSET2"), Esc
// read between entities (Cancelled). A polyline of no length is named
// (notZoneSide). Where a side of another entity passes a curve's chord
// point within kTouch in x and in y (two curves, or a curve and a line,
// touching at one point), that point stands on the curve, not just outside
// it: so it reaches over no side there, and the zones touch without
// overlapping.
[[nodiscard]] ZoneEnd readZoneSides(ZoneDrawing& z, ZoneSides& out);

// What the zone layers hold that "Region" does not read, each kind logged
// (cad::unreadEntities with the zone layers' advice: zone_messages.h) and
// returned as the closing check of a design counts it.
std::vector<model::DrawingMistake> nameUnreadOnZoneLayers(ZoneDrawing& z);

} // namespace site
