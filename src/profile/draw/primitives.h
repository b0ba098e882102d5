// The drawing primitives of the profile engine: a line, a one-line text, a
// filled four-cornered shape and a value into a block's attribute, each sent
// to the target of the mode given: 1 the canvas, 2 the DXF file, 3 plain
// entities in the drawing's paper space, 4 the same with attribute blocks
// (lines and shapes, no texts); any other mode draws nothing. Coordinates: x
// in paper mm, y in units of 10 mm. The canvas shows (x - PanX, PanY - 10 y),
// the DXF file (x + DxfOrgX, 10 y + DxfOrgY) and the drawing (x + InsPt.x,
// 10 y + InsPt.y), both in paper mm with texts of the same height. Colours
// are colour indexes; in the file and the drawing the colour number names
// the layer. Each call runs under the run's error handling (run_errors.h).
#pragma once

#include "profile/draw/run.h"

#include <cstdint>
#include <string>

namespace cad {
class Entity;
}

namespace profile {

// A line. The linetype counts only in the DXF file. A DXF record that cannot
// be written ends the run (one message, RunEnd::Incomplete); a line the
// drawing refuses is logged and the run goes on. A line of the band is cut
// at the band's foot (Run::bandFoot).
void LINEplot(Run& r, double x1, double y1, double x2, double y2, std::int16_t mode, double colour,
              const std::string& linetype);

// A text with its insertion point (x, y), height in y units (0 or less is
// drawn at 0.05), rotation in degrees anticlockwise, a text style for the
// drawing (empty: the drawing's default). A style the drawing lacks is made
// (text_style.h) and set once more; any other refusal of the drawing shows
// its description and sends the rest of the run to the screen (DrawMode 1).
// A text of blanks only (an empty cell) is written nowhere: it shows nothing.
// Within a drawing of a sheet a text of `place`'s rank Manhole or Label
// waits for the end of its strip and is drawn only where it stands clear of
// the texts drawn before it (text_places.h).
void txtplot(Run& r, double x, double y, double colour, double height, double rotation,
             const std::string& style, const std::string& text, std::int16_t mode,
             const TextPlace& place = {});

// The height a text of `height` is drawn and measured at: a height of 0 or
// less at kMinTextHeight.
inline constexpr double kMinTextHeight = 0.05;
[[nodiscard]] double shownHeight(double height);

// A number of a level scale (elevation_scale.h), drawn at (t.x, t.y) in
// t's mode: within a drawing of a sheet it waits for the end of its strip
// and is drawn, before the values and labels, where it stands clear of the
// texts drawn before it (and of the sloping lines, as its place asks), or
// at t.besideX where that is clear; otherwise it is left out. A scale after
// a break none of whose numbers stands is counted as left out.
void levelNumber(Run& r, WaitingText t);

// Draws the texts waiting for the end of the strip: the level numbers
// (levelNumber), then the values at the manholes, each at its place
// (TextPlaces::fit) where it stands clear of the texts drawn before it, or
// upright in its cell, or behind a key in a note under the table
// (value_places.h), then the labels; what finds no place is left out (a
// value waiting for an attribute leaves it empty) and counted in the
// strip's note (left_out.h).
void placeWaitingTexts(Run& r);

// The value of a block's attribute `a`, standing at (x, y) (y in level
// units) `height` high and turned `degrees`, left aligned: within a drawing
// of a sheet it waits for the end of the strip as a text of `place` does
// and is put where it stands clear (moved and shrunk as its place asks),
// else left empty; outside one it is put at once. With "Explode Attrib" a
// text takes the attribute's place (attValue).
// A key to a note the value stands in (value_places.h) takes `colour`.
void waitAttribute(Run& r, const cad::Entity& a, const std::string& value, double x, double y,
                   double height, double degrees, const TextPlace& place, double colour = 0);
// The same where the attribute stands as its block put it.
void waitAttribute(Run& r, const cad::Entity& a, const std::string& value, const TextPlace& place);

// A filled shape with the corners (x1, y1) .. (x4, y4) in that order, in
// modes 3 and 4 only, on the layer of the colour of drawing item 21; no
// corner under the band's foot (Run::bandFoot).
void solid(Run& r, double x1, double x2, double x3, double x4, double y1, double y2, double y3,
           double y4, std::int16_t mode);

// A block's attribute tag as the profile blocks compare it: blanks around
// it removed, upper case.
[[nodiscard]] std::string upperTrimmed(const std::string& s);

// Sets every attribute of the block reference whose tag (blanks around it
// removed, any case) is `tag` to `value`; with "Explode Attrib" ticked the
// attribute stays and a text in paper space takes its place and properties
// (attValue).
void attplot(Run& r, const cad::Entity& block, const std::string& tag, const std::string& value);

// Puts `value` into the attribute reference `a`; with "Explode Attrib"
// ticked the attribute stays and a paper-space text takes its place: its
// insertion point, rotation, layer, colour, height, style and alignment
// (none for a value of blanks only).
void attValue(Run& r, cad::Entity a, const std::string& value);

// A text on the canvas at canvas position (x, y), height in paper mm (as in
// paper space), angle in degrees: font cell height in pixels
// round(height x kTextCell x the canvas's pixel width / its scale width)
// (none when 0), escapement round(angle x 10), the cell's top-left corner
// moved by 0.4 / 0.3 of the height across the baseline.
//
// kTextCell: the baseline lies 0.4 / 0.3 of the height under the cell's top
// and Arial's ascent is 0.81 of its cell, so a cell of 1.65 heights puts the
// baseline there and draws capitals of about the height, as paper space does.
inline constexpr double kTextCell = 1.65;
void FontStuff(Canvas& canvas, double x, double y, const std::string& text, double angle,
               double height, double colour);

} // namespace profile
