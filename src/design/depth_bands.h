// Trench depth bands: one line's length split over eight bands of trench depth
// (ground level minus invert level, taken to vary linearly along the line),
// limited by the base depth of the line's diameter row in steps of one metre.
// Used for quantities, the depth report and the pipe cost.
#pragma once

#include "model/tables.h"

#include <array>
#include <cstdint>

namespace design {

struct DepthBands {
    // Length of the line in each band, m: band 0 shallower than the base
    // depth B, band j (1..6) from B + j - 1 to B + j, band 7 deeper than B + 6.
    // Crossed bands are whole centimetres; the band of the shallow end takes the
    // rest, so the lengths add up to the line's length.
    std::array<double, 8> band{};
    double shallow = 0.0; // the smaller end depth, m
    double deep = 0.0;    // the larger end depth, m
};

// Depth bands of `line`, with B the BaseDepth of row model::finddia(Dia) (the
// sentinel row 0 for a diameter above the table). A line of zero length has
// 0 in every band; a line whose two end depths both equal B lies wholly in
// band 0.
[[nodiscard]] DepthBands depthband(const model::Tables& t, std::int32_t line);

} // namespace design
