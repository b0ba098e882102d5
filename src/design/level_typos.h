// The ground levels the drawing itself shows mistyped ("164.86" for "64.86",
// "6486"): a level that stands out from every manhole beside it on ground no
// street has, a level that lies off the manholes beside it by a whole number
// of tens, hundreds or thousands of metres, and a line on ground steeper than
// any street. Steep ground that agrees with its neighbours (a collector
// climbing a ridge, a head pipe down a hill, the last pipe under a bank) is
// the ground as drawn and no typo. Works on the levels and links of the line
// tables only.
#pragma once

#include "model/tables.h"

#include <cstdint>
#include <vector>

namespace design {

// No street falls or rises more steeply than this (m per m): a line whose
// ground does stands on a mistyped level.
inline constexpr double kNoStreet = 1.0;
// A level put right no longer stands out while it lies within this slope
// (m per m) of a manhole beside it, as ground along a street does.
inline constexpr double kStreetLevel = 0.01;

// What shows a level mistyped.
enum class TypoSign {
    NoStreet,  // the line's ground slope lies beyond kNoStreet either way
    StandsOut, // its manhole stands above (or below) every manhole beside it, each line
               // there on ground steeper than kSteepest
    OffByTens, // its manhole stands above (or below) every manhole beside it, a line there
               // beyond the ground limits, and a whole number of tens, hundreds or
               // thousands of metres off would put it among them
};

struct LevelTypo {
    std::int32_t line = 0;
    TypoSign sign = TypoSign::NoStreet;
    double slope = 0.0;    // the line's ground slope (ground_slope.h)
    bool upstream = false; // StandsOut, OffByTens: the manhole at the line's start
    double level = 0.0;    // StandsOut, OffByTens: the manhole's level as the line has it
    double offset = 0.0;   // StandsOut, OffByTens: how far it stands out from the manholes
                           // beside it at the least (m, + above, - below)
    double tens = 0.0;     // OffByTens: the whole tens, hundreds or thousands of metres
                           // that would put it among them (+ above, - below)
};

// The lines 1..nL standing on a mistyped level, in line order, each once: a
// line at a manhole whose level stands out (the line's end there named),
// else a line whose slope no street has. A manhole is a line's start with
// the lines whose Down link it is; a manhole of one line (a head, an outlet)
// stands out from nothing. Ends with a level of 0 and lines of length 0 are
// left out (a level missing is another mistake).
[[nodiscard]] std::vector<LevelTypo> levelTypos(const model::Tables& t, std::int32_t nL);

} // namespace design
