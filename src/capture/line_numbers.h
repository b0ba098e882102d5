// The line-data stage of "Edit": every line gets its number (its place among
// the lines, from 1) in Ent and in its "MAA" data; lines on layer "EDIT" get
// new "SEWER" and "MAA" groups and move to the sewer layer. The groups a new
// line gets are here too.
#pragma once

#include "capture/edit_lines.h"
#include "capture/reader.h"
#include "platform/cad/xdata.h"

#include <cstdint>

namespace capture {

// "SEWER" of a new line k: its From name "* k" (an asterisk, a blank, k),
// every other item the number 0 (texts included).
[[nodiscard]] cad::XData newSewerData(std::int32_t k);
// "MAA" of a new line k: item 1 = k, every other item 0.
[[nodiscard]] cad::XData newAddress(std::int32_t k);

// For each line k in order ("Set Xdata [Esc=Cancel]" shown, "Set Xdata "
// logged, the bar following): Ent(k) := the line (Ent holds rows 0..n), and
// - on "EDIT" (any case): newSewerData(k) and newAddress(k) written, the line
//   moved to the sewer layer;
// - on the sewer layer: "MAA" item 1 := k (item 0 named "MAA", the other
//   items kept); a line without "MAA" gets newAddress(k); "SEWER" untouched;
// - on any other layer (copies moved to "temp"): nothing more.
// Esc (polled once per line) stops it: "Ready", the bar cleared, "Cancel".
// Throws cad::Error when the drawing fails.
[[nodiscard]] ReadEnd numberLines(Reader& r, const EditLines& edit);

} // namespace capture
