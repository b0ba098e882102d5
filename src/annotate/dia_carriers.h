// The diameter table written into the drawing as its carriers: one CIRCLE
// on layer KULDO per row 1..nDia with a positive diameter, centred on the
// project reference point P0, radius Dia / 20, carrying the row as its
// "Diameter" group (carrier/carrier.h). The new circles stand before the
// old ones of the layer (set "TEST3") are erased, so a failure leaves the
// drawing with its old carriers.
#pragma once

#include "model/report.h"
#include "model/tables.h"

namespace cad {
class Document;
}

namespace annotate {

enum class CarriersEnd {
    Written, // one circle per row with a positive diameter, the old ones gone
    Failed,  // logged and shown; the drawing holds its old carriers
};

// mnusetdia: silent unless it fails; then the drawing's description is
// logged and shown, and the circles made so far are erased.
[[nodiscard]] CarriersEnd mnusetdia(const model::Tables& t, cad::Document& doc, model::Sink& out);

} // namespace annotate
