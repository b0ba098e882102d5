// The lines a design run leaves without a design: lines that no path's walk
// reached in its last pass (a line whose start another line's start shares,
// below a line of another path's name...) and lines it reached but could
// give no diameter. The run is not solved while there are any.
#pragma once

#include "model/report.h"
#include "model/tables.h"

#include <cstdint>
#include <vector>

namespace design {

struct Undesigned {
    std::int32_t line = 0;
    bool reached = false; // walked by the design, left without a diameter
};

// Lines 1..nL, in order, with Links Mark 0 (not designed in the pass just
// run: read before the manhole types reuse the field) or a diameter that is
// not above 0.
[[nodiscard]] std::vector<Undesigned> undesignedLines(const model::Tables& t);

// Logs each line (number, lateral and manhole names, why), shows one box
// naming them, then logs how many there are: "2 lines not designed".
void reportUndesigned(const model::Tables& t, const std::vector<Undesigned>& lines,
                      model::Sink& out);

} // namespace design
