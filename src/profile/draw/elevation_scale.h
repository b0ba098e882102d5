// The elevation scale: whole-metre level numbers beside a station, one per
// metre down from the ground at the station, left of it (or right of it when
// the strip runs right to left); on the screen the path label "L" and the
// path number. The block target draws the numbers as the line and text
// target does.
#pragma once

#include "profile/draw/run.h"

#include <cstdint>

namespace profile {

// mm from its station to the numbers of a scale after a break standing
// beside it, over the pipe after the break.
inline constexpr double kScaleBeside = 1.5;

struct ElvCall {
    std::int32_t line = 0;   // the pipe starting at the station
    double x = 0;            // the station, mm
    double groundY = 0;      // y of the ground at the station
    bool shortScale = false; // nine numbers (after a break) in place of 15 + 4 HeightStep
    bool pathLabel = false;  // the path label (the screen's drawing)
};

// Labels k = 0, 1, ... read trunc(GrUp) - k (the profile being lowered by
// BaseShift through groundY) and stand 0.2 over the line of that level: at
// y = groundY - (GrUp - trunc(GrUp)) - k + 0.2, height TxtH - 0.5 at x - 22 -
// len x TxtH / 2, or TxtH at x + 12 when DrawDir is 2; in the block target
// as plain texts of paper space, as in the line and text target. A level
// whose line the band does not draw (under its foot BaseY, over BaseY + 14
// + 4 HeightStep) gets no number; the numbers wait for the strip's end and
// stand where they stand clear (level_places.h), a break's beside its
// station where their own place is taken.
void elvsub(Run& r, const ElvCall& call);

// The scale of the engine at XFrom with GroundY of CurLine, the path label
// on the screen.
void Elv(Run& r);

// Where the level numbers of a scale at station x begin, left to right:
// x - 22 less half the text height for each character of the widest of
// them, for a path starting with ground level grUp.
[[nodiscard]] double scaleStart(const ProfileState& ps, double x, double grUp);

} // namespace profile
