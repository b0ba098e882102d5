// Plan geometry of zones and polygons, pure: the boundary pieces of a region
// split into their loops and chained into a closed polygon with its extent
// and reference vertex, the outline of a drawn polyline with its leftmost
// vertex, the label point near a reference vertex, a point inside a polygon
// less its holes, the bays along a polygon's straight sides, the
// point-in-polygon test and the area a loop encloses.
#pragma once

#include "platform/cad/geometry/stop.h"
#include "platform/cad/point.h"

#include <cstddef>
#include <vector>

namespace site {

struct Piece {
    cad::Point start;
    cad::Point end;
};

// A region's boundary as the zone steps use it.
struct ZonePolygon {
    // The chained vertices (z 0), one per piece, then the first once more.
    std::vector<cad::Point> vertices;
    cad::Point low, high; // extent of all piece ends (z of the first piece's start)
    cad::Point ref;       // the vertex of least x, the first reached in chain order
    cad::Point next;      // end of the piece that starts at ref
    cad::Point prev;      // start of the piece that ends at ref
};

// Chains the pieces, as exploding the region gives them, into the zone
// polygon. The chain starts on piece 0 and in each round takes the first
// unused piece, in piece order, that touches the current one (its start at
// the current end, its start at the current start, its end at the current
// start, its end at the current end, tested in this order; the piece is
// turned round where needed), appending the current start. Ends meet where x
// and y are equal. A round that finds no piece repeats the current start,
// so a boundary of two loops gives the loop of piece 0. Empty for no pieces.
ZonePolygon chainPieces(std::vector<Piece> pieces);

// A region of a pass as the nesting sees it: the outermost loop of its
// boundary, the loops its boundary cuts out of it (an island joined to the
// boundary by a line), and its area as the drawing reports it (without
// those loops).
struct RegionShape {
    ZonePolygon polygon;
    std::vector<std::vector<cad::Point>> holes;
    double area = 0.0; // m2
};

// Where a region stands among the others of its pass.
struct Nesting {
    // The regions directly inside it fill it (to less than half a square
    // metre): it is the outline of a group of zones, no zone itself.
    bool filled = false;
    // It lies within a larger region of the pass that is no such outline:
    // in that region's outermost loop (in its area or in a loop its boundary
    // cuts out) or in a bay of its sides; or, drawn among the other regions
    // of its group of lines, it reaches no side of the group's outline.
    bool inside = false;
    // Other regions lie in it: its islands, or regions in the bays of its
    // sides (zone_polygon.h baysOf).
    bool holds = false;
    // How many regions lie within it (as `inside` says of them): the zones
    // it holds, nested ones counted too.
    std::size_t held = 0;
    // The loops cut out of the zone: its own holes and the outermost loops of
    // the regions directly inside it.
    std::vector<std::vector<cad::Point>> islands;
    double area = 0.0; // the region's area less the regions directly inside it, m2
};

// The pieces split into the loops they form (pieces joined through ends of
// equal x and y): the loop of piece 0 first, then the others in the order of
// their first pieces, each loop's pieces in their given order. A region cut
// by an island joined to its boundary explodes into two loops.
std::vector<std::vector<Piece>> loopsOf(const std::vector<Piece>& pieces);

// A polygon drawn as a polyline: its vertices in order (z 0), the extent,
// and the vertex of least x (the last one of several) with its neighbours,
// the polygon taken as closed.
struct PolylineOutline {
    std::vector<cad::Point> vertices;
    cad::Point low, high;
    std::size_t ref = 0, prev = 0, next = 0; // vertex indexes
};
PolylineOutline outlineOf(const std::vector<cad::Point>& vertices);

// The point where a zone's label goes: G = the mean of ref, next and prev
// moved by 0.1 in x and y, then moved halfway towards ref twice (ref plus a
// quarter of G - ref); z 0.
cad::Point labelPoint(const cad::Point& ref, const cad::Point& next, const cad::Point& prev);

// A point strictly inside the closed polygon `outer` and outside its
// `holes` (closed polygons inside it; the last vertex of each may repeat the
// first), well away from their sides: of the horizontal bands between the
// heights of the vertices, the middle of the span inside along the band's
// middle line whose width and band height are least short (the widest
// room). The first vertex of `outer` when nothing is left of it. `stop` is
// asked band by band (cad::geom::Stop).
cad::Point insidePoint(const std::vector<cad::Point>& outer,
                       const std::vector<std::vector<cad::Point>>& holes = {},
                       const cad::geom::Stop& stop = {});

// Distance within which a vertex counts as lying on a straight side: the
// drawing units within which two boundary lines count as one.
inline constexpr double kOnSide = 0.1;

// The bays of the closed polygon `loop` (the last vertex may repeat the
// first): where its boundary leaves a straight side towards the polygon's
// inside and comes back onto the line of that side farther on, going on
// along it, as a frame's side does round a zone drawn against it. Each bay
// is the part of the boundary between where it leaves the line and where it
// comes back, closed by the stretch of the line across its mouth (the first
// vertex repeated last). A corner of the polygon is no bay: the boundary
// must go on along the same line on both sides of the mouth. Vertices within
// kOnSide of the line lie on it. In the order of the polygon's vertices.
// `stop` is asked side by side (cad::geom::Stop).
std::vector<std::vector<cad::Point>> baysOf(const std::vector<cad::Point>& loop,
                                            const cad::geom::Stop& stop = {});

// Whether p lies inside the closed polygon (even-odd rule; x and y).
bool inside(const std::vector<cad::Point>& loop, const cad::Point& p);
// Whether p lies inside `outer` and in none of `holes`.
bool insideLeft(const std::vector<cad::Point>& outer,
                const std::vector<std::vector<cad::Point>>& holes, const cad::Point& p);

// The area the closed polygon encloses (the last vertex may repeat the
// first), square drawing units, whichever way it runs.
double loopArea(const std::vector<cad::Point>& loop);

// The polygon's vertices as x, y, z per vertex, as selections take them.
std::vector<double> flatXyz(const std::vector<cad::Point>& vertices);

} // namespace site
