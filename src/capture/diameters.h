// The diameter table read from the diameter circles of the drawing: every
// CIRCLE on layer "KULDO" that carries a "Diameter" group gives one row of
// DiaTab (at most 20, in selection order), sorted by diameter afterwards.
// Uses the carrier codec (carrier/carrier.h) and the selection sets of
// cad/selection_sets.h.
#pragma once

#include "capture/reader.h"

namespace capture {

// The reading inside "Get Data": selects the circles into the set "temp",
// logs "Get diameter data", polls Esc before each circle, fills rows 1..k
// (circles without a "Diameter" group are passed over; a cost factor below
// 1 or above 5 becomes 1), sets nDia := k when the selection held any
// circle, sorts rows 1..nDia by Dia through row 0 and sets DiaTab(0).Dia to
// 0. Cancelled after Esc ("Ready", nothing logged, rows read so far stay,
// nDia unchanged). Failed at a circle whose group lacks one of its ten items
// or holds a text that is no number in one: "Type mismatch: ..." naming the
// circle's handle in a box, its centre logged after it; rows read so far
// stay, nDia unchanged. Throws cad::Error on a drawing failure.
[[nodiscard]] ReadEnd getdia(Reader& r);

// The "Diameter" command's reading: zooms to the drawing's extents, then
// reads as getdia without the log line and without Esc polling. A drawing
// failure is shown in a box (its description); rows read before it stay and
// nDia keeps its value.
void mnugetdia(Reader& r);

} // namespace capture
