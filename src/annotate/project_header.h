// The project header above the grid of the table window: 22 captions in two
// rows of eleven (index i and i + 10 in one column, 20 and 21 last)
// summarising the populations' water use, connection and peak factor, the
// population, infiltration and inflow methods with their values and units,
// the two ranges of the rainfall intensity curve, the runoff and area
// coefficients, the drawing's name and the project's date. Computed here;
// the window shows them.
#pragma once

#include "model/settings.h"

#include <array>
#include <string>

namespace cad {
class Document;
}

namespace annotate {

constexpr int kHeaderCaptions = 22;
using HeaderCaptions = std::array<std::string, kHeaderCaptions>;

// topofout: sets the captions of `Label1` in the order 0, 10, 1, 11 ... 9,
// 19, 20, 21, each a fixed text followed by the setting's shortest text
// ("LPCD1=" and LPCD1, "%1=" and Connect1, "Pf1=", the method texts "Den",
// "Pop", "P=Curve", "TotalP", "I=" or "If=" with value and unit, "A1=",
// "B1=", "c1=", "C =", "AreaC=", "Date=" and LastDate); a setting of 0 (the
// value of a setting the drawing leaves empty) adds nothing. A caption whose
// option code is none of 1 to 4 keeps its text, and so does caption 20 (the
// drawing's name) while ExcelNet is set. Throws cad::Error kObjectNotSet,
// with captions 0 to 19 set, when caption 20 is due and `doc` is null.
void topofout(HeaderCaptions& Label1, const model::Settings& s, const model::RunState& run,
              const cad::Document* doc);

} // namespace annotate
