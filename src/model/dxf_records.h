// LINE and TEXT records of a plain DXF entities file, line by line: group
// codes with one blank before and after, numbers in print form (a blank or
// the minus sign, no zero before the decimal point, at most 7 significant
// digits) with a trailing blank, the layer named by the colour number.
// Coordinates and heights come in file units (the caller has scaled them).
#pragma once

#include <string>
#include <vector>

namespace model {

// A group-code line: 0 -> " 0 ".
[[nodiscard]] std::string dxfCode(int code);
// A number value line: 729 -> " 729 ", 0.5 -> " .5 ", -0.25 -> "-.25 ".
[[nodiscard]] std::string dxfNumber(double value);
// The layer a colour stands for: the colour number without blanks ("4", "46").
[[nodiscard]] std::string colourLayer(double colour);
// The colour index a record's group 62 holds: the colour rounded to a whole
// number (a view setting such as 0.2 used as a colour gives 0, no group),
// since the file's colour group takes integers only.
[[nodiscard]] double colourNumber(double colour);
// The linetype as a record compares it: upper-cased, trailing blanks removed.
[[nodiscard]] std::string dxfLinetype(const std::string& linetype);

// The TABLES section a file of these records opens with: its LTYPE table
// defines "CONTINUOUS" and "DOT" (a dot every 6.35 units), the one linetype
// a record names;
// its LAYER table the layers `layers` (continuous, each in the colour its
// name gives when that is a colour index 1..255, else 7), "0" among them
// whether listed or not.
[[nodiscard]] std::vector<std::string> linetypeTables(const std::vector<std::string>& layers = {});

// A LINE from (x1, y1) to (x2, y2): layer "S" for the linetype "DOT", else the
// colour's layer; group 62 with the colour number unless that is 0 (colour 4
// written as 30); group 6 "DOT" for that linetype only. Any other name (a text
// style such as "ROMANS" kept in a line's drawing item, "1") is no linetype
// the file defines and leaves the line continuous.
[[nodiscard]] std::vector<std::string> lineRecord(double x1, double y1, double x2, double y2,
                                                  double colour, const std::string& linetype);

// A TEXT at (x, y), left end on its baseline, in text style `style`: its
// leading blanks removed and control characters turned into blanks (the
// caller encodes the value for the file).
[[nodiscard]] std::vector<std::string> textRecord(double x, double y, double colour, double height,
                                                  double rotation, const std::string& style,
                                                  const std::string& text);

} // namespace model
