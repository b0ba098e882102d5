/*
 * Builds the zone commands' ZoneDrawing from the program state and gives the helpers their loops
 * share: erasing a list with progress, reading a polyline's plan vertices, finding the texts
 * inside a polygon, and a stop callback over the progress poll. eraseEach and stepStops go
 * together: each item is one step, and Esc is read only when the loop polls it.
 */
#include "site/zone_drawing.h"

#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "model/state.h"
#include "platform/cad/errors.h"
#include "platform/cad/selection.h"

namespace site {

ZoneDrawing zoneDrawingOf(model::State& st, model::Sink& out, model::Progress& progress)
{
    // With no model space set there is no drawing to bind, so this throws before any reference is
    // taken.
    if (st.cad.MdlSpace.isNull())
        throw cad::Error(cad::kObjectNotSet, cad::kObjectNotSetText);
    return ZoneDrawing{cad::use(st.cad.acad),
                       cad::use(st.cad.doc),
                       st.cad.MdlSpace,
                       st.panel->LayCombo(),
                       out,
                       progress,
                       st.tables.P0};
}

bool eraseEach(ZoneDrawing& z, const std::vector<cad::Entity>& items, EscKey esc)
{
    const auto n = static_cast<long long>(items.size());
    // A signed count matches stepStops; k + 1 is passed so that three items report steps 1, 2 and
    // 3 of 3.
    for (long long k = 0; k < n; ++k) {
        cad::Entity e = items[static_cast<std::size_t>(k)];
        if (!e.erased())
            e.Erase();
        if (stepStops(z, k + 1, n, esc))
            return false;
    }
    return true;
}

std::vector<cad::Point> polylineVertices(const cad::Entity& polyline)
{
    const cad::geom::Shape shape = polyline.PlanShape();
    std::vector<cad::Point> out;
    // Only a polyline's plan shape holds a Polyline: std::get throws std::bad_variant_access for
    // any other shape.
    for (const cad::geom::PolyVertex& v : std::get<cad::geom::Polyline>(shape).vertices)
        out.push_back(v.p);
    return out;
}

std::vector<cad::Entity> textsInside(ZoneDrawing& z, const cad::geom::PolygonIndex& polygon,
                                     const std::string& layer)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "reg_sset4");
    set.SelectByPolygon(polygon, {{0, "TEXT"}, {8, layer}});
    std::vector<cad::Entity> texts = set.items();
    // Leaves out the texts the run erases at its end and those out of plan.
    std::erase_if(
        texts, [&](const cad::Entity& t) { return z.gone.contains(t.id()) || cad::outOfPlan(t); });
    return texts;
}

cad::geom::Stop escStop(ZoneDrawing& z, bool& down)
{
    // z and down are captured by reference, so both must outlive the returned Stop; once down is
    // true, the || skips any further poll.
    return [&z, &down] {
        down = down || z.progress.poll();
        return down;
    };
}

bool stepStops(ZoneDrawing& z, long long done, long long total, EscKey esc)
{
    // With Esc ignored the loop only shows progress and never stops.
    if (esc == EscKey::Ignored) {
        z.progress.show(done, total);
        return false;
    }
    return z.progress.step(done, total);
}

} // namespace site
