// The diameter table read from the diameter circles of the drawing: every
// CIRCLE on layer "KULDO" that carries a "Diameter" group gives one row of
// DiaTab (at most 20, in selection order), sorted by diameter afterwards.
// Uses the carrier codec (settings/carrier.h), the selection sets of
// cad/selection_sets.h and the Esc polling of model/progress.h.
#pragma once

namespace model {
struct State;
}

namespace capture {

// The reading inside "Get Data": selects the circles into the set "temp",
// logs "Get diameter data", polls Esc before each circle, fills rows 1..k
// (circles without a "Diameter" group are passed over; a cost factor below
// 1 or above 5 becomes 1), sets nDia := k when the selection held any
// circle, sorts rows 1..nDia by Dia through row 0 and sets DiaTab(0).Dia to
// 0. Returns false after Esc (status "Ready", bar and panel 3 cleared,
// nothing logged, rows read so far stay, nDia unchanged). Throws cad::Error
// on a drawing failure, and kTypeMismatch for an item 1..10 that holds a
// text that is no number or a group without all ten items.
bool getdia(model::State& st);

// The "Diameter" command's reading: zooms to the drawing's extents, then
// reads as getdia without the log line and without Esc polling. A drawing
// failure is shown in a message box; rows read before it stay and nDia
// keeps its value.
void mnugetdia(model::State& st);

} // namespace capture
