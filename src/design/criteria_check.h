// The designed network judged against the project criteria, line by line:
// cover below the minimum, velocity above the maximum of the diameter's row
// or below the minimum where the flow fills the pipe enough for it to apply,
// filling above the row's limit, design flow above the full-pipe capacity, a
// crown above the crown of a line entering the manhole upstream, an invert
// above the invert of a line entering there (an existing pipe lying above the
// new pipe that feeds it), no diameter; the lines a design stands on a
// mistake of the drawing or the settings with: ground level 0, a level the
// drawing shows mistyped (level_typos.h), no outlet below, an outlet at the
// head of a branch, a zone without density, population without flow, a
// crossing without a manhole; and
// notes on what looks like a mistake and is the ground as drawn: steep
// ground, an outlet under a bank. The check changes nothing; reportCriteria
// puts what it found into a sink. Uses the capacity and partial-flow
// relations of the design (capacity.h, line_params.h) and the walks of the
// network (network/walks.h).
#pragma once

#include "design/context.h"
#include "design/inverts.h"
#include "design/level_typos.h"
#include "model/drawing_mistakes.h"
#include "model/report.h"
#include "model/settings.h"
#include "model/tables.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace design {

// Levels are judged to the centimetre they are kept to: a cover short of
// its minimum, or a crown above another, by less than half a centimetre is
// within the rounding of a level (m). The design itself never leaves a cover
// short (roundingTakesCover).
inline constexpr double kLevelRounding = 0.005;
// Filling, velocities and flows are judged within this share of their
// limit: the partial-flow curves and capacities are single-precision fits.
inline constexpr double kHydraulicTolerance = 1e-4;

// Whether `line` carries its design flow as it stands: its Q/Qf (qfull)
// not above 1 by more than kHydraulicTolerance. Empty when the line has no
// capacity to judge it by (its diameter beyond the table).
[[nodiscard]] std::optional<bool> carriesDesignFlow(const model::Tables& t, std::int32_t line);

// Which criterion a line breaks.
enum class Criterion {
    NoDiameter,    // diameter 0: neither its levels nor its hydraulics are judged
    Cover,         // value: the smaller cover of both ends (m); limit: CoverMin
    MaxVelocity,   // value: velocity at the design flow (m/s), of a line running full its
                   // flow over its section; limit: Maxvel of its row
    MinVelocity,   // value: velocity at the design flow, filling at least MinHD (a line
                   // running full fills its pipe); limit: MinVel
    Filling,       // value: h/D at the design flow; limit: HdMax of its row (1 for SysType 2)
    Capacity,      // value: design flow (l/s); limit: full-pipe capacity (l/s)
    Crown,         // value: the line's crown at its start (m); limit: the lowest crown of
                   // the lines entering there (m), of line `other`
    InvertRise,    // value: the line's invert at its start (m); limit: the lowest invert
                   // of the lines entering there (m), of line `other`
    GroundZero,    // a ground level of 0, the level of no text: upstream, at the end or both
    MistypedLevel, // value: its ground slope (ground_slope.h); a level text at its ends
                   // the drawing shows mistyped ("164.86", "6486"): how (`typo`), at which
                   // end (`upstream`), the level there (`level`) and how far off
                   // (`offset`); limit: kNoStreet for a slope no street has
    NoOutlet,      // its walk down ends at line `other`, which ends in manhole "0": at no
                   // outlet and no line
    OutletHigh,    // an outlet line: value: the ground at the outlet (m); limit: the lowest
                   // ground (m) of the lines draining to it by gravity, at line `other`;
                   // the outlet stands above it by more than a pipe at the least cover, so
                   // does the start of the outlet line (`level`), and most of the lines
                   // draining to it lie below it (`below` of `length` m): the network
                   // drains against its ground to reach it, as deep as `depth` there: the
                   // outlet block stands at the head of a branch, or the outlet needs a
                   // pump or another place
    NoDensity,     // value: its own area of group 2 (ha), its own densities or populations
                   // of both groups 0: a zone without a D1/D2/P1/P2 text (no storm data,
                   // no density curve of group 2)
    NoFlow,        // value: the population of group 2 it carries; design flow 0;
                   // limit: LPCD2
    Crossing,      // it crosses line `other` at `at` away from their ends, without a
                   // manhole (line_crossings.h); value: their inverts' difference there
                   // (m); limit: how far the pipes clash there (m, above 0 when they do);
                   // both 0 when either has no diameter
    // Notes: ground that looks like a mistake and is taken as drawn.
    SteepGround, // value: its ground slope beyond limit (ground_slope.h), the levels at
                 // its ends agreeing with the manholes beside them: a ridge climbed, a
                 // head pipe down a hill
    UnderBank,   // an outlet line as OutletHigh, the network falling toward it: the lines
                 // draining to it lie above it for the most part, or its start lies within
                 // a pipe at the least cover of the lowest ground; its last pipe runs deep
};

// What the check holds of each criterion: the error marker that shows it (its
// colour, a number no other marker of the program uses), whether a line
// breaking it stands on a mistake of the drawing or the settings, so that its
// design is not sound whatever its hydraulics, and whether it is only a note
// (no marker, not counted: the design stands on the ground as drawn).
struct CriterionKind {
    Criterion criterion;
    std::int32_t marker;
    bool mistake;
    bool note = false;
};
inline constexpr CriterionKind kCriteria[] = {
    {Criterion::NoDiameter, 7, false},    // white
    {Criterion::Cover, 32, false},        // orange
    {Criterion::Crown, 90, false},        // green
    {Criterion::Filling, 150, false},     // blue
    {Criterion::MinVelocity, 130, false}, // cyan
    {Criterion::MaxVelocity, 200, false}, // magenta
    {Criterion::Capacity, 240, false},    // red
    {Criterion::InvertRise, 20, false},   // red orange
    {Criterion::GroundZero, 2, true},     // yellow
    {Criterion::NoOutlet, 60, true},      // yellow green
    {Criterion::MistypedLevel, 34, true}, // orange brown
    {Criterion::OutletHigh, 230, true},   // rose
    {Criterion::NoDensity, 110, true},    // sea green
    {Criterion::NoFlow, 180, true},       // violet
    {Criterion::Crossing, 140, true},     // azure
    {Criterion::SteepGround, 0, false, true},
    {Criterion::UnderBank, 0, false, true},
};

struct CriteriaFinding {
    std::int32_t line = 0;
    Criterion criterion = Criterion::NoDiameter;
    double value = 0.0;
    double limit = 0.0;
    bool upstream = false;              // Cover, GroundZero, MistypedLevel: at the upstream end
    bool downstream = false;            // GroundZero: at the downstream end
    std::int32_t other = 0;             // Crown, InvertRise: the entering line; NoOutlet: where its
                                        // walk down ends; OutletHigh, UnderBank: the line of the
                                        // lowest ground; Crossing: the line it crosses
    double filling = 0.0;               // MinVelocity: h/D at the design flow, 1 running full
    TypoSign typo = TypoSign::NoStreet; // MistypedLevel: what shows it
    double level = 0.0;  // MistypedLevel: the level of its manhole; OutletHigh, UnderBank:
                         // the ground at the line's start (m)
    double offset = 0.0; // MistypedLevel: how far that level lies off (LevelTypo)
    double tens = 0.0;   // MistypedLevel: the tens that would put it among its neighbours
    double below = 0.0;  // OutletHigh, UnderBank: the length of the lines draining to the
                         // outlet, but the outlet line, that lie wholly below its ground (m)
    double length = 0.0; // OutletHigh, UnderBank: the length of all those lines (m)
    double depth = 0.0;  // OutletHigh: how deep the design lays the outlet line's invert
                         // under the outlet's ground (m); 0 for a line without diameter
    bool levels = false; // Crossing: value and limit hold the levels there
    cad::Point at{};     // Crossing: where the lines cross
};

// Judges lines 1..nL as they stand, in line order, each criterion once per
// line, the mistakes it stands on first. A line with "F" (a full line) is
// judged for its diameter and cover only; a lift station ("L") is not judged
// for its crown or its invert, nor any line against an entering line without
// diameter. Cover below CoverMin (MinCover where a line has none), a crown
// above another or an invert above another, by kLevelRounding or more (less
// the noise of single-precision levels); filling, velocity and design flow
// beyond their limits by more than kHydraulicTolerance of the limit; a line
// that cannot carry its design flow is judged for its velocity running full
// (the flow over its section), not for its filling. A
// "Water" system (SysType 3) is judged for diameter and cover only, and for
// the mistakes of its drawing.
// Two lines crossing in plan away from their ends stand on a mistake, once
// for the pair, at the line of the lower number, with how their pipes lie
// to one another there (not for a network from a workbook, whose lines have
// no plan).
// An outlet line (its walk down ends at itself, at an outlet) whose outlet
// stands above the lowest ground of the lines draining to it (both ends;
// levels of 0 and the lines at or above a lift station "L" left out) by more
// than its diameter and its minimum cover stands on a mistake (OutletHigh)
// when most of those lines (by length, the outlet line left out) lie wholly
// below the outlet's ground
// and its own start stands above the lowest ground by that much too: the
// network drains against its ground to reach the outlet. Otherwise the
// network falls toward the outlet and only its last pipe runs deep: a note
// (UnderBank). No outlet is judged for a network from a workbook
// (`fromWorkbook`), whose outlet lines end in a manhole of any name, nor any
// level typo (levelTypos). A line on ground beyond the limits of
// ground_slope.h on levels the drawing does not show mistyped gets a note
// (SteepGround).
[[nodiscard]] std::vector<CriteriaFinding>
checkCriteria(const model::Tables& t, const model::Settings& st, bool fromWorkbook);

// The hydraulic criteria (velocities, filling, capacity) `line` breaks as it
// stands, as checkCriteria judges them; none for a line it does not judge
// so (no diameter, "F", a "Water" system).
[[nodiscard]] std::vector<Criterion> hydraulicFaults(const model::Tables& t,
                                                     const model::Settings& st, std::int32_t line);

// The error marker of each criterion (kCriteria).
[[nodiscard]] std::int32_t criterionMarker(Criterion c);
// Whether findings of `c` are notes only (kCriteria): logged, not marked or
// counted.
[[nodiscard]] bool criterionNote(Criterion c);
// Every number criterionMarker gives (notes have none), for erasing the
// markers of a check.
[[nodiscard]] std::vector<std::int32_t> criteriaMarkers();

// Reports every finding, one each naming the line by number, lateral and
// manhole names, what it has and the limit it breaks: with `markers`, as an
// error marker (criterionMarker) at the line's start point (at its end point
// for a cover short, a ground level 0 or a mistyped level there, where the lines cross for a
// crossing), its text
// logged; else as a log line. Notes are logged, not marked nor counted: an
// outlet under a bank each, the lines on steep ground in one line. Then the
// number of lines outside the criteria with the
// tolerances and how many of them stand on each mistake
// (outsideCriteriaText), each line counted once however many findings it
// has, both lines of a crossing counted, saying that the markers show them, and the
// mistakes the commands reading the drawing found there (`drawing`), each
// kind named before the closing line (drawingMistakeText); then the status
// kNotSound while any line stands on a mistake or the drawing holds one,
// else an empty one. A ground level 0 is named with what the commands
// reading the drawing found at that end (`notes`: two level texts that
// disagree, a level text standing off ...), where they found something.
void reportCriteria(const model::Tables& t, const std::vector<CriteriaFinding>& findings,
                    model::Sink& out, bool markers,
                    const std::vector<model::DrawingMistake>& drawing = {},
                    const model::EndNotes& notes = {});

// The design of `d` judged (checkCriteria) and reported into `out`
// (reportCriteria) with the mistakes of its drawing and the notes at its
// line ends, with markers unless
// the network came from a workbook, whose lines are not drawn.
void judgeCriteria(const Context& d, model::Sink& out);

} // namespace design
