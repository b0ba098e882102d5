// A line's drawing entity (Ent) and the points at which the engines put
// their error markers: the start and end point of that entity
// (the height holds the ground level), or the line's own coordinates and
// ground levels when the entity cannot be read.
#pragma once

#include "model/tables.h"
#include "platform/cad/point.h"

#include <cstdint>

namespace model {

// The drawing entity of a line; null when Ent holds none for it.
const cad::Entity* lineEntity(const Tables& t, std::int32_t line);

cad::Point markerStart(const Tables& t, std::int32_t line);
cad::Point markerEnd(const Tables& t, std::int32_t line);

} // namespace model
