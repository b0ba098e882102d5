#include "annotate/sheet_grid.h"

#include "annotate/sheet_names.h"

#include <cmath>
#include <string>

namespace annotate {

namespace {

constexpr double kLabelHeight = 10;
constexpr double kLabelOffset = 30; // labels stand this far outside the sheet
constexpr const char* kGridLayerAsWritten = "grid";

void add(cad::Entity e) { e.setLayer(kGridLayerAsWritten); }

} // namespace

void drawGrid(cad::Block& space, const SheetBox& s, double g, double x0, double y0)
{
    // Each run's end is fixed before it starts; positions are counted from
    // its first line, so that no sum of steps drifts past the end.
    const double firstX = x0 + g * std::trunc((s.x - x0) / g);
    const double lastX = firstX + s.length;
    for (double m = 0, gx = firstX; gx <= lastX; ++m, gx = firstX + m * g) {
        add(space.AddLine({gx, s.y, 0}, {gx, s.y + s.height, 0}));
        add(space.AddText(gridColumn((gx - x0) / g), {gx + g / 2, s.y - kLabelOffset, 0},
                          kLabelHeight));
    }
    const double firstY = y0 - g * std::trunc((y0 - s.y) / g);
    const double lastY = firstY + s.height;
    for (double m = 0, gy = firstY; gy <= lastY; ++m, gy = firstY + m * g) {
        add(space.AddLine({s.x, gy, 0}, {s.x + s.length, gy, 0}));
        const auto row = static_cast<long long>(std::trunc((y0 - gy) / g)) + 1;
        add(space.AddText(std::to_string(row), {s.x - kLabelOffset, gy - g / 2, 0}, kLabelHeight));
    }
}

} // namespace annotate
