// The project settings read from the settings text of the drawing: the
// first TEXT on layer "KULDO" whose string is "KULDO" in any case carries
// the groups "Criteria", "Runoff", "Infiltration", "Population",
// "Sheetindex" and "Title". Uses the carrier codec (settings/carrier.h) for
// the item rules and the panel's diameter-strategy list Combo1.
#pragma once

namespace model {
struct State;
}

namespace capture {

// Selects the texts on layer "KULDO" into the set "temp"; status panel 1 and
// the log read "Get Criteria "; polls Esc before each text. The settings
// text moves P0 x and y to its insertion point; each group it carries is
// read in the order above (a group it lacks keeps its settings); then the
// strategy list Combo1 chooses entry DiaSelect - 1, which runs the list's
// choice handling. No settings text: nothing changes. Returns false after
// Esc (status "Ready", bar and panel 3 cleared, nothing logged). Throws
// cad::Error on a drawing failure and std::out_of_range when DiaSelect
// names no entry of the list.
bool getcriteria(model::State& st);

} // namespace capture
