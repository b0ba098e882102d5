// "Match", "Set-lateral", "By Len" and "Mhname": the network address and
// the naming of the drawn network (src/network: match_net.h, set_latral.h),
// run on the drawing of the connection with the sewer layer chosen in the
// panel. Each command erases nothing it has not replaced, reports through
// the panel as the engines report, and ends with a box (and a log line)
// showing the description of a drawing failure.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "network/drawn_net.h"

namespace model {
struct State;
}

namespace app {

// The working set of the naming engines on the state: the connected drawing
// and its model space, the sewer layer of the panel's list, the sewer-line
// selection "ss4" (cad::SelSewer), fresh selection sets, the inserts it
// leaves unread set aside and named (cad::unreadInserts), the tables,
// "Up to Down". Throws cad::Error (91) when no drawing is connected.
network::DrawnNet drawnNetOf(model::State& st, model::Sink& out, model::Progress& progress);

// "Match": MatchNet. The button runs it in the network-edit sequence.
void Command2_Click(model::State& st);

// "Set-lateral": the error markers erased, then SetLatral with the lateral
// names following the line colours in the format chosen in "Latname Option"
// (Combo8). The button runs it in the network-edit sequence.
void Command3_Click(model::State& st);

// "By Len": the same with the main lines by the longest upstream run.
void Command44_Click(model::State& st);

// "Mhname": when the drawing's record "mhname"/"kuldotag" says the names
// came from "Get  Mh", asks "Later GetMmname " / " Are You Sure ?" and
// ends unless the answer is Yes; then the error markers are erased and the
// manholes named in the format 10 + the entry chosen in "Mhname Option"
// (Combo9; 9 when none).
void Command6_Click(model::State& st);

} // namespace app
