// "Region", "Set Area" and "Set Package": the zones, sub-areas and packages
// drawn in the plan written into the sewer lines' extended data (src/site).
// Each binds the drawing of the connection and the sewer layer chosen in the
// panel, plays the reports into the panel, the dialogs and the drawing as
// they come, and shows a drawing failure in a box, which ends it.
#pragma once

namespace model {
struct State;
}

namespace app {

// "Region" (the panel runs it as a network edit).
void SetRegion(model::State& st);

// "Set Area": the old error markers erased first.
void SetArea(model::State& st);

// "Set Package".
void SetPackage(model::State& st);

} // namespace app
