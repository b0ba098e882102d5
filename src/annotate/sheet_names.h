// The names the sheet index writes: the name of each sheet of a new layout
// and the column letters and row numbers of the coordinate grid. Pure.
#pragma once

#include <cstdint>
#include <string>

namespace annotate {

// The sheet in band k (1 = top) at place j (1 = left) of a layout with
// `perBand` sheets per band: "*" + the letter of k + j ("*A1", "*B3") with
// fewer than 26 per band, else "*" + k + "-" + j ("*1-1").
[[nodiscard]] std::string sheetName(std::int32_t band, std::int32_t place, double perBand);

// The grid column of index t (0 at the base point): 0 to 25 give A to Z,
// 26 gives A again, 27 AB, 52 BA; 677 and 17577 on take a third and a
// fourth letter. Halves of t round to even. A column left of the base
// (t < 0) is the name of -t after a "-".
[[nodiscard]] std::string gridColumn(double t);

} // namespace annotate
