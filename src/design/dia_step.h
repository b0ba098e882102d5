// The profile editor's diameter keys on one pipe (DiaStep): F2 gives it the
// next larger table diameter; Shift+F2 lets the minimum-slope fit take it one
// table diameter down and raises its slope where it lies below the minimum
// the fit gives for the new diameter. A "Water" system moves the diameter one
// table step up after either key.
#pragma once

#include "design/context.h"

#include <cstdint>

namespace design {

enum class DiaKey {
    Larger,  // F2
    Smaller, // Shift+F2
    Other,   // any other key: only the closing step of a "Water" system
};

// Writes Lines Dia and Slope of `line` (1..nL; another number changes
// nothing). With k the table row of the pipe's diameter (model::finddia, 0
// above the table): Larger takes row k + 1 while k < nDia (row 1 above the
// table); Smaller, when k > 1, takes MinSlopeFit's diameter and, when the
// slope lies below its fitted slope (0 without design flow; 0 as well when k
// is 1 or 0), sets it to that slope + 0.001. For SysType 3 the pipe then
// takes the row after its own, or row 1 after the last.
void DiaStep(const Context& d, DiaKey key, std::int32_t line);

} // namespace design
