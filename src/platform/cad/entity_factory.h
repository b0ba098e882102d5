// Making new entities: the common tags (type, handle, owner, layer) in the
// layout of the drawing's version, then registration in their container with
// a change notice. Shared by the container API and by block insertion.
#pragma once

#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/record_access.h"

#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace cad {

inline constexpr double kDegPerRad = 180.0 / std::numbers::pi;

// kInvalidArgument for a point that is not finite.
void checkPoint(const Point& p);
// kInvalidArgument for a colour index out of 0 to 256.
void checkColor(std::int32_t color);

// Starts the tags of a new entity of `type` in container `block`; the owner
// is `ownerHandle` when given (attributes, vertices), else the container.
rec::TagBuilder beginEntity(Database& db, std::uint32_t block, std::string_view type,
                            std::uint64_t ownerHandle = 0);
// Places for the children (attributes, vertices, SEQEND) of a new entity:
// from `first` on, a run that erased children gave back
// (Database::takeChildren), else new places after the last.
struct ChildPlaces {
    RecId first = 0;
    RecId at(std::uint32_t k) const { return first != 0 ? first + k : 0; }
};

// Adds the entity to the database (and to its container unless `parent`),
// in place `at` when given (Database::add).
RecId finishEntity(Database& db, std::uint32_t block, rec::TagBuilder&& b, dxf::Kind kind,
                   RecId parent = 0, RecId at = 0);

// A LINE from `start` to `end` in `space`, made at once on `layer` (added to
// the drawing when missing) in colour index `color` (0 to 256): what AddLine,
// setLayer and setColor leave, for the lines a command draws by the thousand
// in a layer and colour of its own (error markers). kInvalidArgument, with
// nothing made, for a point that is not finite, a colour out of range or a
// layer name the drawing refuses.
Entity addLine(const Block& space, const Point& start, const Point& end, const std::string& layer,
               std::int32_t color);

// A TEXT showing `text` at `insertion` in `space`, `height` high, on
// `layer` (added to the drawing when missing; the active layer when empty),
// in colour index `color` (0 to 256) and turned by `rotation` radians, made
// at once: what AddText, setLayer, setColor and setRotation (when not 0)
// leave, for the texts a command writes by the hundred thousand.
// kInvalidArgument, with nothing made, for a point that is not finite, a
// height not above 0, a colour out of range or a layer name the drawing
// refuses.
Entity addText(const Block& space, const std::string& text, const Point& insertion, double height,
               std::int32_t color, double rotation, const std::string& layer = {});

// An old-style 2D polyline through `xyz` (x, y, z per vertex) in `space`,
// its vertices made with the constant width `width` when given, the
// polyline on `layer` (added to the drawing when missing; the active layer
// when empty): what AddPolyline, setConstantWidth and setLayer leave, tag for
// tag, for the outlines a command draws by the hundred thousand vertices.
// kInvalidArgument, with nothing made, for fewer than two vertices, too many,
// a width below 0 or a layer name the drawing refuses.
Entity addPolyline(const Block& space, const std::vector<double>& xyz,
                   std::optional<double> width, const std::string& layer = {});

// Raises an R12 drawing to R2000 (subclass markers, handles, block records,
// the root dictionary and layouts) when it is not R2000 or later already.
void ensureR2000(Database& db);

} // namespace cad
