// "Latral": the lateral table. The network is checked and designed in the
// calculation mode the last command left, the paths are rebuilt by lateral
// level and cut into sheets (src/network), and the table of the laterals
// goes to the message log, one line per path, and into the grid window.
#pragma once

#include <cstdint>
#include <string>

namespace model {
struct State;
struct Tables;
} // namespace model

namespace app {

// One row of the lateral table: "3 North N1-M2 L=120 Q=4.50 D=250": the
// path number, the lateral name of its first line, the manholes at its two
// ends, its length (the chainage of its first line, whole metres), the design
// flow and the diameter of its last line.
[[nodiscard]] std::string lateralRow(const model::Tables& t, std::int32_t p);

// "Latral" (Command24): the network check and, when it passed, the design
// run; when that completed, the markers of the last check of the criteria
// erased and the design judged against them as "Solve" judges it
// (design::judgeCriteria), the paths by lateral level (network::PathByLatral)
// and "Lateral table" with one row per path in the log, then the lateral
// table in the grid window, which is shown (gridLatral). The guide and the
// buttons stay as they are. A failed check, Esc or a stopped path ends it.
void Command24_Click(model::State& st);

} // namespace app
