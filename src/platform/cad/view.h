// Views of the drawing window: the box of a space the window shows (it fits
// the box to its own shape), set by the zooms of the Application and by the
// window's own zoom and pan, and the space and viewport they act on. A space
// never zoomed shows its extents.
#pragma once

#include "platform/cad/geometry/shapes.h"

#include <cstdint>

namespace cad {

class Document;

// The container the window shows: model space when it is active, else the
// active layout's paper space.
std::uint32_t shownSpace(Document& doc);
// Extents of a space with a small margin, or a box of 12 x 9 at the origin
// when the space is empty.
geom::Box spaceExtents(Document& doc, std::uint32_t space);
// The box of `space` the window shows.
geom::Box viewOf(Document& doc, std::uint32_t space);
// Sets it; an empty box or one of zero size is refused (kInvalidArgument).
void setView(Document& doc, std::uint32_t space, const geom::Box& box);

} // namespace cad
