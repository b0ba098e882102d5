// What the connection and label steps share: a line's slope in per mille
// to one decimal, numbers in their general form without a zero before the
// point, the slope and diameter texts of the current target, how long a
// text reads, printed sheet numbers, the package a line's drawing entity
// carries, the connection lines and the connection blocks.
#pragma once

#include "platform/cad/entity.h"
#include "profile/draw/run.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace profile {

// Slope x 10000 taken to a whole number (halves to even), divided by 10:
// 0.0045 -> 4.5, 0.0004 -> 0.4.
[[nodiscard]] double slopePerMille(const model::SewerLine& l);

// A number in general form without blanks and without a zero before the
// point of a fraction: 0.4 -> ".4", 300 -> "300", -1.5 -> "-1.5".
[[nodiscard]] std::string bareNumber(double x);

// The slope text of a line: bareNumber(slopePerMille) + SlopeSuffix.
[[nodiscard]] std::string slopeText(const ProfileState& ps, const model::SewerLine& l);

// The diameter text of a line: DiaPrefix + bareNumber(Dia).
[[nodiscard]] std::string diaText(const ProfileState& ps, const model::SewerLine& l);

// How long a text of height h reads along its baseline: each character it
// shows (cad::geom::textCharCount; trailing blanks not at all) as far as
// the simplex drawing fonts of the sheets advance it, most digits and
// capitals h (with 0.8 h a character, names and distances of neighbouring
// columns ran together on paper).
[[nodiscard]] double textLength(const std::string& text, double h);

// Where a label along a pipe stands: its insertion point (y in level
// units) and its turn in degrees; whether it fits along the pipe between
// its manholes' walls (a longer one would stand over the pipes beside it).
struct PipeLabel {
    double x = 0;
    double y = 0;
    double degrees = 0;
    bool fits = true;
};

struct PipeLabels {
    PipeLabel slope;
    PipeLabel dia;
};

inline constexpr double kLabelClear = 1; // mm between a pipe's label and its lines

// The places of the slope label (text `slope`, `slopeH` mm high) and the
// diameter label (`dia`, `diaH` high) of the pipe being drawn, as drawn at
// its levels (InvUpRel .. CrownDownRel, XFrom .. XTo) whatever the scale:
// each centred on the pipe's middle and reading left to right along it,
// the slope label's top kLabelClear under the invert, the diameter label
// kLabelClear over the crown, or, where the ground (GroundY .. GrDownRel)
// leaves it no room there, kLabelClear under the slope label. A label
// longer than the pipe between its walls does not fit.
[[nodiscard]] PipeLabels pipeLabels(const ProfileState& ps, const std::string& slope, double slopeH,
                                    const std::string& dia, double diaH);

// The name of the manhole at x in the labelled profile, upright just left
// of its axis: on the screen over the band's top, in the file and the
// drawing at the band's foot, there only when drawing item 1 is shown. The
// first manhole of a run stands where the others stand.
void manholeName(Run& r, double x, const std::string& name);

// SheetBase + LineCalc::Sheet of `line`, the number printed on its sheet.
[[nodiscard]] double printedSheet(const Run& r, std::int32_t line);

// A line of a connection line or wall in the colour and linetype of drawing item 20,
// when it is shown.
void connectionLine(Run& r, double x1, double y1, double x2, double y2);

// The connection block `name` ("NEXT-LAST", "NEXT-Last") inserted at (x,
// crownY) with y scale 10 under the run's error handling; Esc right after
// it ends the run. A null entity when the insertion was skipped.
[[nodiscard]] cad::Entity connectionBlock(Run& r, const std::string& name, double x, double crownY);

// How far (level units) the texts of a connection line whose invert stands
// at StubInvY, the lowest of them `below` under it, move up to stand over
// the band's foot: a line leaving a deep drop at a run's end runs under the
// foot (where the band cuts it) and its texts stood in the data table.
[[nodiscard]] double connectionTextLift(const ProfileState& ps, double below);

// A text of a connection line as the line and text target writes it
// (colour, height in mm, place), and the tag of the attribute of the
// connection block that takes it in the block target.
struct ConnectionText {
    std::string tag;
    std::string text;
    double x = 0, y = 0, colour = 0, height = 0;
};

// The texts of a connection line, each a label of the sheet: in the block
// target into the attribute of its tag of `block` (any case, blanks around
// it ignored), standing where the line and text target writes the text (a
// text the block has no attribute for is a plain text there), the block's
// other attributes taking `others` by tag where the block put them
// (labelBlock); in the other targets as texts.
void connectionLabels(Run& r, const cad::Entity& block, const std::vector<ConnectionText>& texts,
                      const std::vector<std::pair<std::string, std::string>>& others);

// The values of a connection block's attributes by tag (blanks around it
// removed, any case; every attribute of the tag takes it, one of no listed
// tag keeps its text): each a label of the sheet where its block put it
// (waitAttribute), its upright attributes standing one above another in a
// column (the "FROM" block's name and invert) first moved up to begin
// kLabelClear over the end of the one under them as their values read.
void labelBlock(Run& r, const cad::Entity& block,
                const std::vector<std::pair<std::string, std::string>>& values);

// The first value after the application name of the extended data `app`
// (any case) of drawing entity `ent` (a row of Ent) as text; empty when the
// row, its entity or the data is missing.
[[nodiscard]] std::string entityPackage(const Run& r, std::int32_t ent, const std::string& app);

} // namespace profile
