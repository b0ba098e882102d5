// The coordinate grid of one sheet of the sheet index: vertical lines at
// every grid spacing from the base point with column letters below the
// sheet, horizontal lines with row numbers left of it (1 at the base line,
// growing downwards), all on layer "grid", labels 10 high.
#pragma once

#include "platform/cad/block.h"

namespace annotate {

inline constexpr const char* kGridLayer = "GRID";

// A sheet: lower-left corner x, y and its length (along x) and height.
struct SheetBox {
    double x = 0;
    double y = 0;
    double length = 0;
    double height = 0;
};

// Draws the grid of spacing g (above 0) over `sheet` into `space`, the
// columns and rows counted from the base point (x0, y0).
void drawGrid(cad::Block& space, const SheetBox& sheet, double g, double x0, double y0);

} // namespace annotate
