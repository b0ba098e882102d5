// The points at which the network operations put their error markers: the
// start and end point of a line's drawing entity (Ent; the height holds the
// ground level), or the line's own coordinates and ground levels when the
// entity cannot be read.
#pragma once

#include "model/tables.h"
#include "platform/cad/point.h"

#include <cstdint>

namespace network {

cad::Point markerStart(const model::Tables& t, std::int32_t line);
cad::Point markerEnd(const model::Tables& t, std::int32_t line);

} // namespace network
