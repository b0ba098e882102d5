// Density texts of one zone that disagree. Of two texts giving one group's
// density in one zone ("D1=120" and "D1=60", or "D1=120" and "P1=300"), the
// one read last counts for the whole zone; where their densities differ the
// zone is named with each text and its place, and which one counts: two
// zones merged by a missing divider, or one drawn on a layer no pass reads,
// look so.
#pragma once

#include "model/report.h"
#include "platform/cad/point.h"

#include <array>
#include <string>
#include <vector>

namespace site {

// A density text as one zone reads it.
struct DensityReading {
    std::string text; // as drawn
    cad::Point at;    // its insertion point
    bool persons = false;
    double density = 0.0; // persons per hectare
};

// The readings of one zone for population groups 1 and 2, in reading order.
using GroupReadings = std::array<std::vector<DensityReading>, 2>;

// Logs each group whose readings give more than one density (to within
// 0.005 per hectare) or kind: "density zone 0 at 100.00,200.00 holds 2
// texts of density 1 that disagree: "D1=120" at 20.00,80.00, "D1=60" at
// 120.00,80.00: the last read, "D1=60" at 120.00,80.00, counts for the
// whole zone: draw a DENSITY line between zones of other densities".
// Whether any group disagrees.
bool reportDisagreements(model::Sink& out, const std::string& where, const GroupReadings& readings);

} // namespace site
