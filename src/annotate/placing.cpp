/*
 * Geometry and steps the annotation commands share: label midpoints and readable rotations, the
 * table line's entity looked up in the drawing, document setup and the erasing of a previous run's
 * output. OnLayer switches the active layer for its lifetime and restores the user's layer in its
 * destructor, even when the command throws.
 */
#include "annotate/placing.h"

#include "annotate/messages.h"
#include "model/numtext.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace annotate {

cad::Point midpoint(const cad::Point& s, const cad::Point& e)
{
    // z is 0 so labels lie flat in plan, although drawn lines carry ground levels as z.
    return {(s.x + e.x) / 2, (s.y + e.y) / 2, 0};
}

double readableDegrees(const cad::Point& s, const cad::Point& e)
{
    double d = model::LineAng(s.x, s.y, e.x, e.y).deg;
    // For example, 200° becomes 20° and 180° becomes 0°, which leaves d in (-90, 90].
    if (d > 90 && d < 360)
        d -= 180;
    // For example, a line at 92° first becomes -88° and then -268°.
    if (d > -90 && d < -85)
        d -= 180;
    return d;
}

double textRotation(const cad::Point& s, const cad::Point& e)
{
    return readableDegrees(s, e) / 180 * model::kPi;
}

cad::Entity lineInDrawing(const model::Tables& t, std::int32_t i, const cad::Document& doc)
{
    // Row 0 and rows past Ent's end have no entity.
    if (i < 1 || static_cast<std::size_t>(i) >= t.Ent.size())
        return {};
    const cad::Entity& e = t.Ent[static_cast<std::size_t>(i)];
    // An entity of another document or one already erased counts as none.
    if (e.isNull() || &e.Document() != &doc || e.erased())
        return {};
    return e;
}

void prepareDocument(network::DrawnNet& net, const std::string& entry,
                     std::span<const char* const> layers)
{
    net.doc.Activate();
    net.out.log(kActiveDocument + net.doc.Name());
    net.out.log(entry);
    for (const char* layer : layers)
        net.doc.Layers().Add(layer);
}

void eraseShown(model::Progress& progress, const std::vector<cad::Entity>& entities)
{
    const auto n = static_cast<long long>(entities.size());
    for (long long k = 1; k <= n; ++k) {
        cad::Entity e = entities[static_cast<std::size_t>(k - 1)];
        // drawPlan erases old lines as it replaces them and then passes the whole old list here,
        // so entries that are already erased must be skipped.
        if (!e.erased())
            e.Erase();
        progress.show(k, n);
    }
    progress.clear();
}

OnLayer::OnLayer(cad::Document& doc, const std::string& name)
    : m_doc(doc), m_before(doc.ActiveLayer())
{
    doc.setActiveLayer(doc.Layers().Add(name));
}

OnLayer::~OnLayer()
{
    // Giving the user's layer back cannot fail but with the drawing itself
    // gone, which the command has met and reported already.
    try {
        m_doc.setActiveLayer(m_before);
    } catch (const cad::Error&) {
    }
}

std::string entityWhere(const cad::Entity& e) { return "entity " + e.Handle(); }

} // namespace annotate
