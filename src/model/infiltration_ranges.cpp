/*
 * Turns the shipped B and C texts into single-precision arrays, with one entry per area range in
 * table order.
 */
#include "model/infiltration_ranges.h"

#include "model/numtext.h"

namespace model {

namespace {

// `text` selects which InfRange column to read, so the one loop serves both B and C.
std::array<float, kInfRanges> column(const char* InfRange::*text)
{
    std::array<float, kInfRanges> values{};
    for (std::size_t r = 0; r < values.size(); ++r)
        values[r] = static_cast<float>(leadingNumber(kInfDesign[r].*text));
    return values;
}

} // namespace

std::array<float, kInfRanges> designInfB() { return column(&InfRange::b); }

std::array<float, kInfRanges> designInfC() { return column(&InfRange::c); }

} // namespace model
