// Line-number texts: a TEXT of height 0.01 at the middle of every sewer line,
// on the sewer layer, carrying the group "TSEWER" (the line's own number from
// its "MAA" group, its length rounded to whole drawing units, three zeros).
// The zone and area commands find the lines of a zone through the texts
// lying inside it, and each text gives the zone's share to its own line.
#pragma once

#include "platform/cad/entity.h"
#include "site/zone_drawing.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace site {

// A sewer line with its middle and its length, read once.
struct MeasuredLine {
    cad::Entity line;
    cad::Point middle;
    double length = 0.0;
};
MeasuredLine measured(const cad::Entity& line);

// The numbered lines by their own number ("MAA" item 1), in selection order.
struct LineIndex {
    std::unordered_map<double, std::vector<MeasuredLine>> byNumber;
};

struct Numbering {
    ZoneEnd end = ZoneEnd::Done;
    LineIndex index;
    std::vector<cad::Entity> lines; // the lines numbered, in selection order
};

// Erases every TEXT on the sewer layer (every one, not only line-number
// texts), collected in the selection set `setName`.
[[nodiscard]] ZoneEnd eraseSewerTexts(ZoneDrawing& z, const std::string& setName, EscKey esc);
// The TEXTs on the sewer layer, through the selection set `setName`.
std::vector<cad::Entity> sewerTexts(ZoneDrawing& z, const std::string& setName);

// A line-number text for every LINE on the sewer layer and on "EDIT" (set
// "ss4"), in selection order, with the progress shown. A line without a
// usable "MAA" group (no item 1) ends it with the box "Edit Error", its place
// logged after it (Failed); the texts written so far stay.
[[nodiscard]] Numbering numberLines(ZoneDrawing& z, EscKey esc);

// The middle of a line: start and end averaged in x, y and z.
cad::Point midpoint(const cad::Entity& line);

// Items 1 (the line's number), 2 (its rounded length) and 3 (0 as
// written) of a text's "TSEWER" group; none when the text has no such group.
struct LineNumber {
    double number = 0.0;
    double length = 0.0;
    double item3 = 0.0;
};
std::optional<LineNumber> lineNumberOf(const cad::Entity& text);

// The lines on the sewer layer to which the line-number text carrying
// `number` at `at` gives its zone's share: the line whose own number it is
// (of several, the one whose middle lies nearest to `at`), none when that
// line lies on another layer ("EDIT"). Only when no line carries the number:
// the sewer-layer lines that cross the square from 0.5 below to 0.5 above
// `at` in x and y (selection set "TEST_SSET2").
std::vector<MeasuredLine> linesOfText(ZoneDrawing& z, const LineIndex& index, double number,
                                      const cad::Point& at);

} // namespace site
