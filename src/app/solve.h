// "Solve" and "Qsolve": the design run and the quick hydraulic pass. "Solve"
// clears the old error markers, checks and accumulates the network
// (src/network), designs every path (src/design) in the mode of "Simulate",
// and opens the result stage; "Qsolve" keeps the diameters and slopes and
// computes flows, velocities and downstream inverts, checks the inverts at
// the junctions, and makes manhole types and sheets.
#pragma once

namespace model {
struct State;
}
namespace network {
struct Net;
}

namespace app {

// The network check before a design (network::checknet): true when it
// passed. Esc during it ends the command as a stopped one: status "Ready" and
// "Cancel" in the log (the check alone leaves "Error" and logs nothing).
bool checkedForDesign(network::Net& net);

// "Solve" (Command12): CalcMode "D", or "S" with "Simulate" ticked; the log
// line "Solve"; the markers of earlier runs erased; the network check (which
// links the network); when it passed, the design run (its own progress, "Invert
// Calculation" and "Solve..."). A completed run logs how many lines carry no
// lateral name, when some do (the profile sheets follow lateral names), and
// is judged against the criteria (each line outside them or on a mistake of
// the drawing or the settings marked and logged, then their number, the
// tolerances and how many stand on each mistake, the status "Not sound"
// while any does; design::judgeCriteria); lines it left
// without a design are named in the log and a box, and their number ends the
// log. Only a completed run that designed every line marks the network solved
// (Solved 2, PathCost), rebuilds and renumbers the paths of a workbook
// network (makepath, then sortpath when that completed), enables
// the result buttons and puts the whole part of line 1's InvUp into the
// " C INV" box (Text3). A failed check, Esc or a stopped path ends it there;
// after Esc the log says "Cancel" and the status "Ready".
void Command12_Click(model::State& st);

// "Qsolve" (Command22): the log line "Qsolve", CalcMode "S", the network
// check (keeping the inverts); when it passed, the quick pass
// (design::Qsolve). It ends on a line the line design gave up (CalcMode stays
// "S"), or on its boxes "Invert Error" and "Calculation Error , Please Solve "
// (CalcMode "D"), its reason logged and the network no longer solved.
// Completed: manhole types, sheets, the bar cleared, its result buttons,
// CalcMode "D", "Qsolve..." logged, then the markers of the last check of the
// criteria erased and the network judged anew (design::judgeCriteria).
void Command22_Click(model::State& st);

} // namespace app
