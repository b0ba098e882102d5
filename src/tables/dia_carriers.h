// The diameter table written into the drawing as its diameter carriers: one
// CIRCLE on layer KULDO per row 1..nDia with a positive diameter, centred on
// the project reference point P0, radius Dia / 20 drawing units, carrying
// the row as its "Diameter" group (carrier/carrier.h). The new circles are
// made first and the old circles of the layer (selected through the set
// "TEST3") erased only once all of them exist, so that a failure leaves the
// drawing with its old carriers. Texts on the layer are not touched.
#pragma once

#include "model/report.h"
#include "model/tables.h"

namespace cad {
class Document;
}

namespace tables {

enum class CarriersEnd {
    Written, // one circle per row with a positive diameter, the old ones gone
    Failed,  // a box said why; the drawing holds its old carriers
};

// mnusetdia: nothing is logged or shown unless it fails; then the failure
// ("Diameter carriers not written: ..." with the drawing's description) is
// logged and shown, the circles made so far erased. The set "TEST3" stays in
// the document.
[[nodiscard]] CarriersEnd mnusetdia(const model::Tables& t, cad::Document& doc, model::Sink& out);

} // namespace tables
