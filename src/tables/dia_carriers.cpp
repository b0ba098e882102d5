/*
 * Replaces the drawing's diameter carrier circles with ones built from the diameter table.
 * mnusetdia selects the old circles before drawing, so the new ones are not in that set. It erases
 * the selection only after drawCarriers returns. Any cad::Error ends in one log line and one box.
 */
#include "tables/dia_carriers.h"

#include "cad/selection_sets.h"
#include "carrier/carrier.h"
#include "model/rows.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "tables/messages.h"

#include <vector>

namespace tables {

namespace {

constexpr const char* kCarrierLayer = "KULDO";
constexpr double kRadiusPerMm = 1.0 / 20.0; // drawing units of radius per mm of diameter

// The new carriers, in row order; a failure erases those made so far.
void drawCarriers(const model::Tables& t, cad::Document& doc)
{
    std::vector<cad::Entity> made;
    try {
        cad::Block space = doc.ModelSpace();
        const std::int32_t rows = model::diaRowsInUse(t);
        for (std::int32_t i = 1; i <= rows; ++i) {
            const model::DiaRow& row = model::row(t.DiaTab, i);
            if (!(row.Dia > 0.0F))
                continue;
            // The radius is Dia / 20, so a 300 mm row gives a circle of radius 15.
            cad::Entity circle = space.AddCircle(t.P0, static_cast<float>(row.Dia * kRadiusPerMm));
            // Recorded before the XData and layer are set, so a failure in either still erases
            // this circle.
            made.push_back(circle);
            circle.SetXData(carrier::diameterGroup(row));
            circle.setLayer(kCarrierLayer);
        }
    } catch (const cad::Error&) {
        for (cad::Entity& e : made)
            if (!e.erased())
                e.Erase();
        throw;
    }
}

} // namespace

CarriersEnd mnusetdia(const model::Tables& t, cad::Document& doc, model::Sink& out)
{
    try {
        cad::SelectionSet old = cad::freshSet(doc, "TEST3");
        // In DXF group codes, 0 filters the entity type and 8 filters the layer.
        old.Select(cad::kSelectAll, {{0, "CIRCLE"}, {8, kCarrierLayer}});
        doc.Layers().Add(kCarrierLayer);
        drawCarriers(t, doc);
        old.Erase();
    } catch (const cad::Error& e) {
        const std::string text = carriersFailedText(e.description());
        out.log(text);
        out.box(text);
        return CarriersEnd::Failed;
    }
    return CarriersEnd::Written;
}

} // namespace tables
