// Plan geometry of the drawing's entities, read from their records: the
// pieces the spatial index, the selections and the drawing window work on.
// A text is its rectangle of the text size model (geometry/text_box.h) with
// its string; an insert is its block's contents placed by it (nested inserts
// to a bounded depth) and its visible attributes; a region is its outline.
// Curves, texts and inserts drawn in a plane of their own (their extrusion)
// are turned into the plan (geometry/own_plane.h): a mirrored text's
// rectangle runs back from its insertion point.
// Entity types the host does not model (MTEXT, HATCH, SPLINE ...) have none.
#pragma once

#include "platform/cad/database.h"
#include "platform/cad/geometry/placement.h"
#include "platform/cad/geometry/regions.h"
#include "platform/cad/geometry/shapes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace cad {

// Outlines of the regions a document made (by record).
using RegionMap = std::unordered_map<RecId, geom::Region>;

// One drawn piece of an entity.
struct Piece {
    geom::Shape shape;        // a text's rectangle is a Polygon (lower left first)
    std::string text;         // what a text or attribute shows; empty otherwise
    std::int32_t align = 0;   // texts: horizontal justification (0 left .. 5 fit)
    bool filled = false;      // solids and traces
    std::int32_t color = 256; // colour index as stored (256 by layer), by-block resolved
    std::uint32_t layer = 0;  // interned layer, layer "0" in a block resolved to the insert's
};

class Codes;

// Reads pieces of records, keeping the pieces of block definitions (in block
// coordinates) until told that a definition changed.
class EntityGeometry {
public:
    EntityGeometry(Database& db, const RegionMap& regions) : m_db(db), m_regions(regions) {}

    // Pieces of an entity in the coordinates of its container.
    std::vector<Piece> pieces(RecId id);
    // Box of those pieces. An insert that only moves and scales its block
    // alike (mirrored or not) places the block's box instead of each piece:
    // the box of a key plan of the whole network inserted on every sheet costs
    // no copy of the network. A turned or unequally scaled one places the
    // points that bound the block's straight pieces and only its curved and
    // wide pieces one by one; its attributes give their text corners. Either
    // way no piece is made: the zoom after blocks with attributes turned
    // along 100,000 lines boxes each of them. An insert in a plane of its
    // own (mirrored, tilted: rare) boxes its block's pieces as the plan
    // shows them.
    geom::Box box(RecId id);
    // The boxes of the records `ids`, as box() gives them, those of many
    // inserts' attributes read on the processor's cores at once.
    std::vector<geom::Box> boxes(std::span<const RecId> ids);
    // Pieces of the block an insert draws (0 for any other entity).
    std::size_t blockSize(RecId id);
    // Forgets the cached contents of the changed block definitions and of
    // every block that holds one of them (at any depth); returns the blocks
    // whose inserts now draw differently: the changed ones and those holding them.
    std::vector<std::uint32_t> forgetBlocks(const std::vector<std::uint32_t>& changed);
    // The block definition an insert or dimension draws; -1 for none.
    std::int64_t blockOf(RecId id);

private:
    void add(RecId id, int depth, std::vector<Piece>& out);
    // The same of a record whose tags `t` (numbers `c`) are read.
    void add(RecId id, std::span<const dxf::Tag> t, const Codes& c, int depth,
             std::vector<Piece>& out);
    // Pieces of block `name` placed by `base` in the plane facing `normal`
    // (an insert's own plane), as the plan shows them.
    void addBlock(std::string_view name, const geom::Placement& base, const Point& normal,
                  const Piece& owner, int depth, std::vector<Piece>& out);
    const std::vector<Piece>* blockPieces(std::string_view name, int depth, Point& basePoint);
    const std::vector<Piece>* blockPieces(std::uint32_t b, int depth, Point& basePoint);
    // What of a record's box is read from its own records alone: an
    // insert's attributes, the whole box of a record that draws no block
    // and no region. Reads nothing kept here nor the drawing's codec (none
    // when a text must be decoded), so that threads may read records side
    // by side.
    std::optional<geom::Box> boxAlone(RecId id);
    // Box of the block an insert places (its attributes left out).
    geom::Box blockBox(RecId id);
    // Box of the pieces `contents` of block `b` placed by `pl` in the plane
    // facing `normal`, in plan.
    geom::Box placedBlockBox(std::uint32_t b, const std::vector<Piece>& contents,
                             const geom::Placement& pl, const Point& normal);

    // What the box of a block's pieces needs however an insert places them.
    struct BlockBounds {
        std::vector<Point> points;       // bound the pieces made of straight spans
        std::vector<std::size_t> others; // the other pieces (curves, widths), by position
    };

    Database& m_db;
    const RegionMap& m_regions;
    std::unordered_map<std::uint32_t, std::vector<Piece>> m_blocks;
    std::unordered_map<std::uint32_t, geom::Box> m_blockBoxes;    // box of each block's pieces
    std::unordered_map<std::uint32_t, BlockBounds> m_blockBounds; // for its turned inserts
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> m_usedBy; // blocks holding each
    std::vector<std::uint32_t> m_reading; // blocks whose contents are being read, innermost last
};

// Box of all pieces (empty when there are none).
geom::Box extentsOf(const std::vector<Piece>& pieces);

// The polyline of a LWPOLYLINE or POLYLINE record (vertices, bulges, widths)
// as the record holds it: a light-weight or 2D one in its own plane.
geom::Polyline polylineOf(const Database& db, RecId id);

// What the record shows in plan, the one reading of a curve's own plane
// (geometry/own_plane.h) that the pieces, the selections, the drawing window
// and the commands share: a light-weight or 2D polyline, a circle or an arc
// drawn in the plane its extrusion faces turned into the drawing (from
// below: mirrored; tilted: projected); a 3D polyline or a mesh as its
// vertices stand.
geom::Polyline planPolylineOf(const Database& db, RecId id);
// The same of a circle, an arc or a polyline; none for any other record.
std::optional<geom::Shape> planShapeOf(const Database& db, RecId id);
// The plane a record keeps its points in.
struct OwnPlane {
    Point normal{0.0, 0.0, 1.0}; // its extrusion (210), (0, 0, 1) when it gives none
    // Whether its points are turned to stand in plan: those of a circle, an
    // arc, a light-weight or a 2D polyline, a text, an attribute (or its
    // definition) or a block insert in a plane other than the plan seen from
    // above. A line's, a point's, a 3D polyline's, a mesh's and a multiline
    // text's points are the drawing's, whatever their extrusion.
    bool turned = false;
};
OwnPlane ownPlaneOf(const Database& db, RecId id);

// The point `own` of record `id`'s own plane where the plan shows it (in
// the drawing's coordinates): turned as OwnPlane says, else as it stands.
// The one reading of a point of a curve, a text or an insert for the plan:
// a text written mirrored (extrusion 0,0,-1) at own (x, y, z) stands at
// (-x, y, -z).
Point placeInPlan(const Database& db, RecId id, const Point& own);
// Its inverse: the point `plan` of the drawing in record `id`'s own plane,
// as the record must hold it to stand there.
Point placeInOwnPlane(const Database& db, RecId id, const Point& plan);
// The point of code `code` (10: x, 20: y, 30: z) of record `id` where the
// plan shows it, as placeInPlan turns it; none when the record holds none.
std::optional<Point> pointInPlan(const Database& db, RecId id, int code);

} // namespace cad
