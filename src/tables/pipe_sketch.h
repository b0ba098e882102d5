// The pipe sketch of one grid row in the preview: both manholes as upright
// lines, the invert, crown and ground lines between them over level lines
// every 2 m with their levels, the manhole names, the row number, the
// diameter, length and slope texts and the four levels at the ends. The
// values are read from the grid columns of the as-built table (1 and 2 the
// manholes, 3 and 4 ground levels, 5 length, 6 and 7 inverts, 8 diameter, 9
// slope); 10 sketch units a metre upright, the upstream invert's whole metre
// at y = 500.
#pragma once

#include "tables/grid_model.h"
#include "tables/preview.h"

#include <cstdint>

namespace tables {

enum class SketchEnd {
    Drawn,
    NotNumbers, // a cell of columns 3 to 8 is empty or no number: nothing drawn
    Partial,    // fewer than 10 columns: drawn up to the slope text
};

// The sketch of grid row `r` added to the preview's display list (the
// caller refreshes it first). A row outside the grid draws nothing.
[[nodiscard]] SketchEnd pipeSketch(Preview& v, const GridModel& g, std::int32_t r);

} // namespace tables
