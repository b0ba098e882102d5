// The level rules of the path design: where a line starts at its upstream
// manhole (crowns level with the main upstream line, at least the manhole head
// loss below it, below every other line entering the manhole), how it is
// lowered to keep its minimum cover downstream, the rounding of its inverts
// to centimetres, the closing of drops under 5 cm, and the level of existing
// pipes carried down the path.
#pragma once

#include "design/context.h"

#include <cstdint>

namespace design {

// Drops at a start manhole smaller than this (m) are closed.
inline constexpr double kSmallDrop = 0.05;
// Levels are single-precision numbers: two levels a whole number of
// centimetres apart differ by a few micrometres more or less than that
// (100.02 - 99.97 gives 0.0499954). Drops between levels are judged within
// this margin (m), so that a drop of exactly 5 cm stays a drop.
inline constexpr double kLevelTolerance = 0.001;

// What a level (m) held in single precision may be off by: four steps of a
// single-precision number near it (0.02 mm at 100 m, 1 mm at 4,000 m).
[[nodiscard]] inline double levelNoise(double level)
{
    return (level < 0.0 ? -level : level) * 0x1p-22 + 1e-6;
}

// Start invert of `line`: InvUp at the minimum cover below the upstream ground
// for the first line of its path, a line flagged "E", "L" or "F", or one
// without a main upstream line; otherwise crowns level with the main upstream
// line u, at least MhHeadloss below its InvDown. A line without "E" then
// starts below the crown-matched level of every other line entering the
// manhole (Join2 and Join3 of u, and the outer lines unless the network came
// from a workbook; not a line without diameter) when it lies more than
// kLevelTolerance above it, MhHeadloss + 0.05 lower where the diameters are
// equal; a lift station ("L") keeps its level. With markJoins (every path
// design but that of the whole network) Join2 and Join3 of u get Mark 1. Ends with closeSmallDrop.
void startInvert(const Context& d, std::int32_t line, bool markJoins);

// Finish of `line` after its slope design: InvDown = InvUp - Slope x Length;
// a line without "E" lowered parallel to itself until its crown lies
// CoverMin below GrDown; both inverts rounded to whole centimetres (half to
// even); small drops closed; with slopeKept (a slope the design may not
// change: given by a flag, by simulation, by the user's edit, an existing
// pipe's or a full line's) the line keeps the drops the finish opens. Then
// an end whose rounding took cover away (roundingTakesCover), and a start
// that lies above the crown of a line entering the manhole only because
// that line took such a centimetre (not for "L"), a centimetre lower. A
// line without "E" whose levels then fall more than a centimetre less than
// its slope (Slope x Length) has its end a centimetre lower too, and one
// with slopeKept whose levels fall more than a centimetre more its start.
// A line whose start rose to close a drop or one of whose ends went a
// centimetre lower takes the slope of its levels, (InvUp - InvDown) /
// Length, unless slopeKept: the levels of every line without "E" fall within
// a centimetre of its slope, and a chosen slope lies at most a centimetre
// over the line below the slope the design gave it. WorkLevel carried down
// from the main upstream line with Slope2 for an existing line below one,
// else InvDown. The levels it leaves are recorded as laid (layLevels), with
// where the rounding put them: the rules of the lines designed after it
// read those (designedUp, designedDown), so that the centimetre below stays
// at the line it was taken for.
void finishLine(const Context& d, std::int32_t line, bool slopeKept);

// Whether rounding `level` (m) to the nearest centimetre, half to even,
// would lift it above `atCover` (the invert at the line's minimum cover)
// while `level` lies at or below it: the rounding would take cover away.
[[nodiscard]] bool roundingTakesCover(double level, double atCover);

// The upstream and downstream inverts of `l` as the design's rules read
// them: where the rounding to centimetres put them when `l` still has the
// levels a design laid (asLaid), else as they stand.
[[nodiscard]] float designedUp(const model::SewerLine& l);
[[nodiscard]] float designedDown(const model::SewerLine& l);

// Records the levels of `l` as laid by a design (SewerLine::Laid).
void layLevels(model::SewerLine& l);

// Whether `l` still has the inverts, slope and length a design laid it with.
[[nodiscard]] bool asLaid(const model::SewerLine& l);

// The invert that puts the crown of `l` at its minimum cover below `ground`:
// ground - CoverMin - Dia / 1000.
[[nodiscard]] float invertAtCover(const model::SewerLine& l, float ground);

// InvDown of `l` from its InvUp: InvUp - Slope x Length.
void layDown(model::SewerLine& l);

// A drop of less than 5 cm (by more than kLevelTolerance) between the main
// upstream line's InvDown and the line's InvUp is closed by raising InvUp;
// Slope stays. Not for a line that the junction rule of startInvert places
// below another entering line, when closing would lift it above that rule's
// crown-matched level. Whether it raised InvUp.
bool closeSmallDrop(const Context& d, std::int32_t line);

} // namespace design
