// What a drawing of a sheet leaves out, never in silence. At the scales
// that show a network whole (1:5000 and smaller) a value whose column or
// span has no room is left out; then a note under the strip's table says
// so and counts what it left out by what it shows (a data-table value by
// its row's name), and a drawing into a file or the drawing logs the
// counts of each sheet. At finer scales a value without room goes into a
// note under the table (value_places.h); what still finds no place is
// counted the same way.
#pragma once

#include "profile/draw/run.h"

#include <map>
#include <string>

namespace profile {

// The horizontal scale factor (HScale) from which on a value may be left
// out: 1:5000.
inline constexpr float kOverviewScale = 5;

// The kind of a scale after a break none of whose numbers stands.
inline constexpr const char* kLevelScales = "level scales";

// The first line of the note of a strip that left something out.
inline constexpr const char* kLeftOutNote = "values left out at this scale: see the listing";

// What a text of `place` shows, as a count names it: a data-table cell its
// row's name, another text its kind; empty for a text whose value the sheet
// shows elsewhere, which is never counted.
[[nodiscard]] std::string leftOutKind(const Run& r, const TextPlace& place);

// One text of `kind` left out by the strip being drawn (none for an empty
// kind).
void countLeftOut(Run& r, const std::string& kind);

// The counts as the note and the log write them, by kind in alphabetical
// order: "12 Distance, 9 Slope".
[[nodiscard]] std::string countsText(const std::map<std::string, int>& counts);

// The room for the notes under the strip's table (Run::notes): open with
// the data table at scales finer than kOverviewScale; the notes' tops from
// 1 mm under the table's foot, their feet down to Run::notesFloor and no
// more than 60 mm under the foot.
void openNotes(Run& r);

// At the strip's end, where it left something out: kLeftOutNote under its
// table's row-label column, the counts under it; the strip's counts go to
// the sheet's.
void noteLeftOut(Run& r);

// At the sheet's end, where it left something out: the log line "Sheet N:
// values left out at this scale: " and the counts.
void logLeftOut(Run& r, double sheet);

} // namespace profile
