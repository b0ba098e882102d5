// How far apart profile sheets drawn one above the other must stand. A sheet
// is measured by the span of y it reaches from its own origin: the DXF
// export from the records it writes (DxfStream), the drawing from the boxes
// of the entities a sheet added to paper space (spanOf). Sheets each raised
// by the rise of their spans taken together never overlap.
#pragma once

#include "platform/cad/entity.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace profile {

// The y values reached, lowest and highest.
struct Span {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    [[nodiscard]] bool empty() const { return low > high; }
    // Widens the span by what reaches from `from` to `to` (from <= to).
    void reach(double from, double to);
    void reach(const Span& other);
};

// The space kept free between two sheets that reach further than their
// least rise (paper mm; DXF file units).
inline constexpr double kSheetGap = 100;

// How much higher each sheet must stand than the one before, for sheets
// whose spans taken together are `sheets`: `least`, or their height and
// kSheetGap when that is more.
[[nodiscard]] double sheetRise(const Span& sheets, double least);

// The span of y the boxes of `entities` reach, less `originY`; an entity that
// shows nothing adds nothing.
[[nodiscard]] Span spanOf(const std::vector<cad::Entity>& entities, double originY);

// Moves the entities of `doc` that are these records `dy` up (a block
// reference with its attributes, a viewport's frame while the view it
// shows stays). Throws cad::Error for a kind the drawing cannot move.
void raise(cad::Document& doc, const std::vector<std::uint32_t>& ids, double dy);
// The records of `entities`.
[[nodiscard]] std::vector<std::uint32_t> idsOf(const std::vector<cad::Entity>& entities);

} // namespace profile
