// The extended data of a generated sewer line for the benchmarks: its
// "SEWER" group (manhole names, lateral name, by default 0.5 ha of
// population 1 with a density of 100, diameter-selection strategy 3, a new
// pipe without diameter and slope) and its "MAA" group (its own number).
#pragma once

#include "platform/cad/xdata.h"

#include <string>

namespace bench {

// The own areas (ha) and densities (persons per ha) of the two groups.
struct LineFlows {
    double area1 = 0.5;
    double area2 = 0.0;
    double pop1 = 100.0;
    double pop2 = 0.0;
};

// A pipe given in the line data: an existing one carries "E", its diameter
// (mm) and its slope, which is also its second slope.
struct GivenPipe {
    double dia = 0.0;
    double slope = 0.0;
    const char* status = "";
};

inline cad::XData sewerData(const std::string& from, const std::string& to,
                            const std::string& latral, const LineFlows& f = {},
                            const GivenPipe& pipe = {})
{
    cad::XData d{cad::xText(1001, "SEWER"), cad::xText(1000, from), cad::xText(1000, to)};
    for (double v : {0.0, f.area1, f.area2, f.pop1, f.pop2})
        d.push_back(cad::xReal(1040, v));
    d.push_back(cad::xText(1000, latral));
    for (double v : {pipe.dia, pipe.slope, 0.0, pipe.slope, 3.0, 0.0})
        d.push_back(cad::xReal(1040, v));
    d.push_back(cad::xText(1000, pipe.status));
    return d;
}

inline cad::XData maaData(int number)
{
    cad::XData d{cad::xText(1001, "MAA")};
    for (double v : {double(number), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0})
        d.push_back(cad::xReal(1040, v));
    d.push_back(cad::xText(1000, ""));
    d.push_back(cad::xReal(1040, number));
    d.push_back(cad::xText(1000, "0"));
    return d;
}

} // namespace bench
