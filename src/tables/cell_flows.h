// The flows of a line's two population groups as the tables show them: the
// peak factor rounded to hundredths and capped, the minimum flow, the peak
// flow of group 2 and the inflow of group 2 by the project's inflow option.
// Computed from the line's accumulated values and the project settings;
// nothing is stored.
#pragma once

#include "model/settings.h"
#include "model/tables.h"

#include <optional>

namespace tables {

struct GroupFlows {
    // 5 / (P/1000 x c/100)^0.167 rounded to hundredths (halves to even), cut
    // to LimitMaxPf, replaced by the group's fixed peak factor when that is
    // above 1; 0 when the base is not positive (before the fixed factor) and
    // when the group has no population.
    double peakFactor = 0.0;
    // l/s: group 1 Pop1Tot x LPCD1 / 86400 x Connect1 / 100 / peak factor,
    // group 2 Qavg2 / peak factor; 0 without population or peak factor.
    double minimum = 0.0;
    // l/s, group 2 only: peak factor x Qavg2.
    double peak = 0.0;
};

[[nodiscard]] GroupFlows group1Flows(const model::Settings& s, const model::LineCalc& c);
[[nodiscard]] GroupFlows group2Flows(const model::Settings& s, const model::LineCalc& c);

// Inflow of group 2 (l/s) by InflowOption: 1 InflowEnd / 86.4 x Area2Tot, 2
// InflowEnd % of Qavg2, 3 Pop2Tot x InflowEnd / 86400, 4 InflowEnd % of the
// peak flow `g2`; none for any other option.
[[nodiscard]] std::optional<double> inflow2(const model::Settings& s, const model::LineCalc& c,
                                            const GroupFlows& g2);

} // namespace tables
