// "SetDataBlock": the design results written into the plan as attribute
// blocks on layer "OUT-TEXT": a pipe block "SW-Out" at the middle of every
// line, a manhole block "MH-out" at its start with a leader line to it, and
// for an outlet line a second one, "MH-OUT", at its end (result_blocks.h).
#pragma once

#include "annotate/plan.h"

#include <optional>
#include <string>

namespace annotate {

inline constexpr const char* kOutLayer = "OUT-TEXT";

// What the tables hold for the run.
struct DesignState {
    bool solved = false;   // a design run completed on these tables
    bool workbook = false; // the network came from a workbook
};

// Why the tables cannot be written as blocks, if they cannot: a network
// from a workbook or with a line whose drawing entity is missing, erased or
// in another drawing than that of line 1; no completed design run.
[[nodiscard]] std::optional<std::string> dataBlocksRefusal(const model::Tables& t,
                                                           DesignState design);

// Refuses (a box, Refused) as dataBlocksRefusal says, or when line 1 is not
// in p.doc, before anything changes. Otherwise logs the four opening lines, the document's
// name ("Active Document =") and "Set Block data to plan"; erases every
// LINE and INSERT on "OUT-TEXT" (selection set "TEST3", status "Clear
// Text"); then writes the blocks of lines 1..nL at their entities' end
// points, each turned by blockRotation, the bar following. A missing
// definition is made (defineResultBlocks) and the insertion repeated. Esc
// is read after every block: it stops the run (Cancelled) with "Ready",
// "Cancel" logged unless the last block was a pipe block; what was written
// stays. Ends with status "Out;block" and "Set Data Block...". Throws
// cad::Error when the drawing fails.
PlanEnd writeDataBlocks(Plan& p, DesignState design);

} // namespace annotate
