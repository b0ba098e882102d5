// Pipe and manhole cost of one line from its current values: pipe
// construction growing with the trench depth band by band, a groundwater
// addition, the pipe price, and its manholes priced by depth (the upstream
// one always, the downstream one for an outlet line). Changes nothing.
#pragma once

#include "model/report.h"
#include "model/settings.h"
#include "model/tables.h"

#include <cstdint>

namespace design {

// Which part of the cost PipeCost gives.
enum class CostPart : std::int32_t {
    Total = 0,   // manholes + pipe construction + pipe price
    Pipe = 1,    // pipe construction + pipe price
    Manhole = 2, // manholes
};

struct LineCost {
    std::int64_t value = 0; // whole currency units, rounded half to even
    // The sum of pipe construction and manholes is above 9,999,999,999 or not
    // a number, or the part asked for is no whole number of 64 bits (a price
    // beyond all measure): value is 0, and the command reports "Cost Error"
    // once (reportCostError).
    bool costError = false;
};

// The part code as the callers pass it: 1 pipe, 2 manhole, any other total.
[[nodiscard]] CostPart costPart(std::int32_t code);

// Cost of `line` (1..nL; any other line costs 0), priced with the diameter row
// model::finddia(Dia) (the sentinel row 0 above the table), its depth bands, GWL,
// CostDepth1, CostDepth2 and CostK1..CostK3.
[[nodiscard]] LineCost PipeCost(const model::Tables& t, const model::Settings& st,
                                std::int32_t line, CostPart part);

// Reports "Cost Error" as a log line, then as a message box: once per command
// that met a cost above the limit.
void reportCostError(model::Sink& out);

} // namespace design
