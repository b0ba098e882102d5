// The data table under the profile (ProfType 2) in the line and text
// targets: the cells of the downstream manhole of each pipe and of its span,
// and the cells of the first manhole of a run. Each of drawing items 1..16
// whose trimmed, upper-cased name is a row kind ("GR.SLOPE", "COVER",
// "DEPTH", "GROUND.ELEVATION", "INVERT.ELEVATION", "DISTANCE", "KM",
// "DIAMETER", "SLOPE", "STAITION/MANHOLE", "LATERAL", "DROP") and that is
// shown gives its cells; its fields place and style them (TableCell).
#pragma once

#include "profile/draw/run.h"

#include <cstdint>
#include <string>

namespace profile {

// Whether the cells of the row of drawing item `item` stand in the middle
// of a pipe's span: its HPos holds an "M" (either case) and the row holds
// no manhole's values (its kind is none of "COVER", "DEPTH",
// "GROUND.ELEVATION", "INVERT.ELEVATION", "KM", "STAITION/MANHOLE", "DROP").
[[nodiscard]] bool standsMidSpan(const model::CfgItem& item);

// The drop at the manhole where `arriving` ends and `leaving` begins, as
// every drawing of the table writes it: the arriving pipe's InvDown less the
// leaving pipe's InvUp (the fall into it) to two decimals, where the two lie
// more than 0.02 m apart (single precision); "" where they do not, and at a
// manhole no pipe arrives at or leaves (a line of 0). Lines that join at
// the manhole arrive beside the run and have no drop of their own here.
[[nodiscard]] std::string manholeDrop(const model::Tables& t, std::int32_t arriving,
                                      std::int32_t leaving);

// The cells of the downstream manhole at XTo. COVER is the depth less the
// diameter; a second DEPTH and COVER where the next pipe leaves more than
// 0.05 m from InvDown, DROP from manholeDrop into the next pipe. A pipe of
// length 0 gets an empty GR.SLOPE cell.
void tableRows(Run& r);

// The cells of the first manhole of a run at XFrom from GrText, InvText and
// Inv2Text and the pipe's upstream values; the drop (manholeDrop) and
// second depth and cover against the main upstream line.
void startStationRows(Run& r);

// Whether `tag` (blanks around it removed, any case) is the tag of a cell
// of a shown row of the data table in a block: the row's name, or its
// second tag.
[[nodiscard]] bool isCellTag(const model::CfgData& cfg, const std::string& tag);

// Whose value a cell shows: the pipe's (the rows GR.SLOPE, DISTANCE,
// DIAMETER, SLOPE, LATERAL, QDESIGN, VDESIGN, QMAX1, VMAX1) or a manhole's
// (the others).
enum class CellOf { Span, Manhole };

// The forms every target writes a pipe's slope and length in: the slope in
// per mille to one decimal ("53.2"), the length rounded to the centimetre in
// its shortest form ("41.54", "42").
[[nodiscard]] std::string slopeCellText(const model::SewerLine& l);
[[nodiscard]] std::string distanceText(const model::SewerLine& l);

// The tag of a manhole's second value in the row named `name` (its arriving
// and leaving invert, depth and cover) in the block "TEXT1": "INVERT1",
// "DEPTH1", "DROP1" or "COVER1" for a name beginning so (any case, blanks
// around it ignored); empty for another row.
[[nodiscard]] std::string secondTag(const std::string& name);

// One cell from CellX, CellDX, CellItem and CellText: rowY = BaseY - RowY -
// 4 HeightStep; CellShift from HPos ("M" anywhere: the number in characters
// 2..8, plus half the span for a pipe's value; else the number it holds);
// the divider of DivLen in the colour of item 23; the text at (CellX -
// CellShift + CellDX, rowY + VSpace2), kept to its row and to its manhole's
// column (a pipe's value to its span); the closing divider at XTo down to
// rowY - VSpace2 at the last pipe of a path or of the strip. A manhole's
// value stays at its manhole: centred in the span it stood for the pipe (a
// drop read as one midway along it), and at the first manhole of a strip
// half a span out in the row-label column. In the block target no dividers:
// the value goes to the attribute of its row's tag (`second`: the second
// value of a manhole, secondTag) of the pipe's block (a pipe's value) or the
// manhole's block (Run::pipeBlock, Run::manholeBlock), moved to the cell's
// place (waitAttribute); one the block lacks is written as a plain text.
void TableCell(Run& r, CellOf of = CellOf::Span, bool second = false);

} // namespace profile
