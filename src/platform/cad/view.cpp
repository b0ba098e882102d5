#include "platform/cad/view.h"

#include "platform/cad/application.h"
#include "platform/cad/database.h"
#include "platform/cad/errors.h"
#include "platform/cad/geometry/box.h"
#include "platform/cad/session.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// Margin of a zoom to extents on each side, as a fraction of the extents.
constexpr double kExtentsMargin = 0.02;
// Smallest side of a shown box, in drawing units (a drawing of one point).
constexpr double kMinSize = 1.0;

double width(const geom::Box& b) { return b.maxX - b.minX; }
double height(const geom::Box& b) { return b.maxY - b.minY; }

geom::Box around(double cx, double cy, double w, double h)
{
    return geom::Box{cx - w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0};
}

geom::Box grown(const geom::Box& b)
{
    const double w = std::max(width(b) * (1.0 + 2.0 * kExtentsMargin), kMinSize);
    const double h = std::max(height(b) * (1.0 + 2.0 * kExtentsMargin), kMinSize);
    return around((b.minX + b.maxX) / 2.0, (b.minY + b.maxY) / 2.0, w, h);
}

// A point turned by `angle` about the origin: model coordinates as a view
// twisted by `angle` shows them.
Point turned(const Point& p, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Point{p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// Fits the viewport's view to the model box with corners a and b.
void fitViewport(Entity& vp, const Point& a, const Point& b)
{
    const double twist = vp.TwistAngle();
    const Point ta = turned(a, twist);
    const Point tb = turned(b, twist);
    const double w = std::fabs(tb.x - ta.x);
    const double h = std::fabs(tb.y - ta.y);
    const double aspect = vp.Height() / vp.Width();
    const double viewHeight = std::max(h, w * aspect);
    vp.setViewCenter(Point{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0});
    if (viewHeight > 0)
        vp.setViewHeight(viewHeight);
}

bool inViewport(Document& doc) { return doc.ActiveSpace() == 0 && doc.MSpace(); }

void viewChanged(const Application& app)
{
    if (HostListener* l = app.listener())
        l->viewChanged();
}

} // namespace

std::uint32_t shownSpace(Document& doc)
{
    Database& db = doc.db();
    return doc.ActiveSpace() == 1 ? db.modelBlock : db.paperBlock;
}

geom::Box spaceExtents(Document& doc, std::uint32_t space)
{
    const geom::Box b = doc.session().index.bounds(space);
    if (geom::isEmpty(b))
        return geom::Box{0.0, 0.0, 12.0, 9.0};
    return grown(b);
}

geom::Box viewOf(Document& doc, std::uint32_t space)
{
    const auto& views = doc.session().views;
    const auto it = views.find(space);
    return it == views.end() ? spaceExtents(doc, space) : it->second;
}

void setView(Document& doc, std::uint32_t space, const geom::Box& box)
{
    if (geom::isEmpty(box) || !(width(box) > 0) || !(height(box) > 0) || !std::isfinite(width(box))
        || !std::isfinite(height(box)))
        throw Error(kInvalidArgument, "Invalid view");
    doc.session().views[space] = box;
}

namespace {

// The viewport the zooms act on while MSpace is on in paper space: the last
// one in drawing order that is on in the active paper space; empty when none.
Entity activeViewport(Document& doc)
{
    Database& db = doc.db();
    const auto& ids = db.blocks[db.paperBlock].entities;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        Entity e(&doc, *it);
        if (!e.erased() && db.recs[*it].kind == dxf::Kind::Viewport && e.ViewportOn())
            return e;
    }
    return Entity();
}

} // namespace

void Application::ZoomExtents()
{
    Document& doc = ActiveDocument();
    if (inViewport(doc)) {
        Entity vp = activeViewport(doc);
        if (!vp.isNull()) {
            const geom::Box b = spaceExtents(doc, doc.db().modelBlock);
            fitViewport(vp, Point{b.minX, b.minY, 0.0}, Point{b.maxX, b.maxY, 0.0});
        }
    } else {
        const std::uint32_t space = shownSpace(doc);
        setView(doc, space, spaceExtents(doc, space));
    }
    viewChanged(*this);
}

void Application::ZoomWindow(const Point& corner1, const Point& corner2)
{
    Document& doc = ActiveDocument();
    for (const Point* p : {&corner1, &corner2})
        if (!std::isfinite(p->x) || !std::isfinite(p->y))
            throw Error(kInvalidArgument, "Invalid zoom window");
    if (inViewport(doc)) {
        Entity vp = activeViewport(doc);
        if (!vp.isNull())
            fitViewport(vp, corner1, corner2);
    } else {
        const std::uint32_t space = shownSpace(doc);
        geom::Box b = geom::boxOf(corner1, corner2);
        // A window of no size keeps the current size around its centre. Only
        // then is the current view asked for: the view of a space never
        // zoomed is its extents, which index the whole space.
        if (width(b) == 0 && height(b) == 0) {
            const geom::Box cur = viewOf(doc, space);
            b = around(b.minX, b.minY, width(cur), height(cur));
        } else if (width(b) == 0 || height(b) == 0)
            b = around((b.minX + b.maxX) / 2.0, (b.minY + b.maxY) / 2.0,
                       std::max(width(b), kMinSize * 1e-3), std::max(height(b), kMinSize * 1e-3));
        setView(doc, space, b);
    }
    viewChanged(*this);
}

void Application::ZoomScaled(double scale, std::int32_t scaleType)
{
    Document& doc = ActiveDocument();
    if (scaleType != 1 || !(scale > 0) || !std::isfinite(scale))
        throw Error(kInvalidArgument,
                    "ZoomScaled takes a scale above 0 relative to the view (type 1)");
    if (inViewport(doc)) {
        Entity vp = activeViewport(doc);
        if (!vp.isNull())
            vp.setViewHeight(vp.ViewHeight() / scale);
    } else {
        const std::uint32_t space = shownSpace(doc);
        const geom::Box cur = viewOf(doc, space);
        setView(doc, space,
                around((cur.minX + cur.maxX) / 2.0, (cur.minY + cur.maxY) / 2.0, width(cur) / scale,
                       height(cur) / scale));
    }
    viewChanged(*this);
}

} // namespace cad
