// The lines a design run leaves without a design: lines that no path's walk
// reached in its last pass (a line whose start another line's start shares,
// below a line of another path's name...), lines it reached but could give
// no diameter, and lines whose design failed. The run is not solved while
// there are any.
#pragma once

#include "model/report.h"
#include "model/tables.h"

#include <cstdint>
#include <vector>

namespace design {

struct Undesigned {
    enum class Why {
        NotReached, // Links Mark 0: no walk of the pass just run reached it
        NoDiameter, // reached, its diameter not above 0
        Failed,     // its design failed inside its slope design or its levels
    };
    std::int32_t line = 0;
    Why why = Why::NotReached;
};

// Lines 1..nL, in order, that the pass just run did not design: the lines in
// `failed` (whose path designs failed on them), then by Links Mark 0 (read
// before the manhole types reuse the field) and by a diameter not above 0.
[[nodiscard]] std::vector<Undesigned> undesignedLines(const model::Tables& t,
                                                      const std::vector<std::int32_t>& failed);

// Logs each line (number, lateral and manhole names, why), shows one box
// naming them, then logs how many there are: "2 lines not designed".
void reportUndesigned(const model::Tables& t, const std::vector<Undesigned>& lines,
                      model::Sink& out);

} // namespace design
