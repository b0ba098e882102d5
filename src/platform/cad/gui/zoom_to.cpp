// Zoom to (zoomTo): the drawing window's view centred on an entity named by
// its handle or on a typed point.
#include "platform/cad/gui/zoom_to.h"

#include "platform/cad/application.h"
#include "platform/cad/database.h"
#include "platform/cad/entity_geometry.h"
#include "platform/cad/geometry/box.h"
#include "platform/cad/gui/typed_point.h"
#include "platform/cad/session.h"
#include "platform/cad/view.h"

#include <charconv>

namespace cad::gui {

namespace {

// Room shown around an entity on each side, as a fraction of its extents.
constexpr double kMargin = 0.1;

const std::string kUnreadable = "Type a handle (hexadecimal) or a point x,y";

std::string trimmed(const std::string& s)
{
    const std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Shows the space `block` (model space or a layout's paper space) unless it is shown.
void showSpace(Document& doc, std::uint32_t block)
{
    Database& db = doc.db();
    if (block == db.modelBlock) {
        if (doc.ActiveSpace() != 1)
            doc.setActiveSpace(1);
        return;
    }
    for (const Layout& l : doc.Layouts().items()) {
        if (l.isModel() || l.block().index() != block)
            continue;
        if (db.paperBlock != block)
            doc.setActiveLayout(l);
        doc.setActiveSpace(0);
        doc.setMSpace(false);
        return;
    }
}

} // namespace

ZoomOutcome zoomTo(Application& host, const std::string& typed)
{
    if (host.Documents().Count() == 0)
        return {false, "No drawing is open"};
    Document& doc = host.ActiveDocument();
    const std::string text = trimmed(typed);
    if (text.find(',') != std::string::npos) {
        const auto p = parsePoint(text);
        if (!p)
            return {false, kUnreadable};
        host.ZoomWindow(*p, *p);
        return {true, {}};
    }
    std::uint64_t handle = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), handle, 16);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size())
        return {false, kUnreadable};

    Database& db = doc.db();
    RecId id = db.byHandleOf(handle);
    // An attribute or a vertex: the insert or polyline it belongs to.
    while (id != 0 && db.recs[id].parent() != 0)
        id = db.recs[id].parent();
    if (id == 0 || db.recs[id].role != Role::Entity || db.recs[id].erased)
        return {false, "No entity has the handle " + text};
    DrawingIndex& index = doc.session().index;
    const std::uint32_t block = db.recs[id].block;
    const geom::Box box = index.isSpace(block) ? index.box(id) : geom::Box{};
    if (geom::isEmpty(box))
        return {false, "The entity " + text + " is not drawn in model space or a layout"};
    showSpace(doc, block);
    const double dx = (box.maxX - box.minX) * kMargin;
    const double dy = (box.maxY - box.minY) * kMargin;
    host.ZoomWindow(Point{box.minX - dx, box.minY - dy, 0.0},
                    Point{box.maxX + dx, box.maxY + dy, 0.0});
    return {true, {}};
}

} // namespace cad::gui
