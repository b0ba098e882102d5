// Design flows of one line from its accumulated totals and the project's flow
// settings: average and peak sanitary flows of the two population groups,
// infiltration by the area-range table, inflows, the design flow Qd and the
// peak flow Qmax1. Plain arithmetic on the line's Calc record.
#pragma once

#include "model/settings.h"
#include "model/tables.h"

#include <cstdint>

namespace design {

// Peak factor of a group of `population` persons connected at `connect`
// percent: 5 / (P / 1000 x c / 100)^0.167, capped at LimitMaxPf (set to 5 first
// when below 1), replaced by `fixedFactor` when that is above 1. Requires a
// positive population and connection.
[[nodiscard]] double peakFactor(model::Settings& st, double population, double connect,
                                double fixedFactor);

// Row 0..19 of the infiltration table for an area in ha (each lower bound
// excluded, each upper bound included, compared in single precision).
[[nodiscard]] std::int32_t infiltrationRow(float areaHa);

// Infiltration flow of an accumulated area by the area-range table, l/s:
// B x A + C - k x A^2, k = 0.000005 above 400 ha.
[[nodiscard]] double tableInfiltration(const model::Tables& t, float areaHa);

// Computes Qavg2 (when group 2 has population), Qinf1 and Qinf2 (area-range
// method only), Qd and Qmax1 of `line` from Calc(line)'s totals, Qsw and the
// settings; nothing when SysType is 3. LimitMaxPf below 1 becomes 5 when a
// peak factor is computed, LoadFactor of 0 or less becomes 1; both settings
// keep the new value. A group with positive population and a connection of 0
// or less has no sanitary flow (average and peak 0).
void calcflow(model::Tables& t, model::Settings& st, std::int32_t line);

} // namespace design
