// Accumulation down the tree: every line's Calc totals of the areas, the two
// populations (by each group's input mode: density, population, density
// curve or total) and the added flow, over the line itself and every line
// upstream; the path table on the way (makepath.h); and the per-line defaults
// a design run starts from (head "F" flags, concentration times, second
// slopes of existing lines, minimum cover, Mark).
#pragma once

#include "model/settings.h"
#include "network/net.h"
#include "network/outcome.h"

namespace network {

// Accumulates lines 1..nL (Links linked, Calc sized for them); a Design
// calculation clears every line's CT first. Esc cancels: the status "Ready",
// the bar cleared, then the status "Error"; the result is Cancelled. A
// population, area or added-flow walk or the path table that meets a loop
// reports it (walks.h) and the status "Error"; the other walks go on, the
// bar is cleared at the end, the status reads "Error" once more and the
// result is Error.
[[nodiscard]] Outcome accumulate(Net& net);

// A population group's density curve: straight in the logarithm of the area
// between (area1 ha, density1 persons/ha) and (area2, density2), constant
// beyond them.
struct DensityCurve {
    double area1 = 0;
    double density1 = 0;
    double area2 = 0;
    double density2 = 0;
};

DensityCurve curveOfGroup1(const model::Settings& s);
DensityCurve curveOfGroup2(const model::Settings& s);

// Whether the curve can be evaluated: both areas positive and different.
bool usableCurve(const DensityCurve& c);

// Density (persons/ha) of a usable curve at `areaHa`, the area brought within
// area1..area2 first. 50 ha on the curve (10 ha, 100/ha)-(1000 ha, 50/ha): 82.53.
double curveDensity(const DensityCurve& c, double areaHa);

// Persons on an accumulated area by a usable curve: the whole part of the
// density times the area itself (50 ha on the curve above: 4126).
float curvePopulation(const DensityCurve& c, double areaHa);

} // namespace network
