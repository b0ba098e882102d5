// The project settings read from the settings text of the drawing: the
// first TEXT on layer "KULDO" whose string is "KULDO" in any case carries
// the groups "Criteria", "Runoff", "Infiltration", "Population",
// "Sheetindex" and "Title". Uses the carrier codec (carrier/carrier.h) for
// the item rules.
#pragma once

#include "capture/reader.h"

namespace capture {

// Selects the texts on layer "KULDO" into the set "temp"; status panel 1 and
// the log read "Get Criteria "; polls Esc before each text. The settings
// text moves P0 x and y to the point it is centred on (its insertion point
// when it is aligned by its baseline) and each group it carries is
// read in the order above (a group it lacks keeps its settings). No settings
// text: nothing changes. Cancelled after Esc ("Ready", nothing logged).
// Throws cad::Error on a drawing failure. When a settings text was read, the
// caller puts the stored strategy (DiaSelect) into the strategy list.
struct CriteriaRead {
    ReadEnd end = ReadEnd::Done;
    bool found = false; // a settings text was read
};
[[nodiscard]] CriteriaRead getcriteria(Reader& r);

} // namespace capture
