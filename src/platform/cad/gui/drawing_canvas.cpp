// DrawingCanvas: the drawing window's drawing area, showing the active
// space of a drawing with zoom, pan and point picks.
#include "platform/cad/gui/drawing_canvas.h"

#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/geometry/box.h"
#include "platform/cad/record_access.h"
#include "platform/cad/session.h"
#include "platform/cad/view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace cad::gui {

namespace {

// Painted over the whole widget at the start of every paint. With WA_OpaquePaintEvent set, Qt does
// not clear the widget first, so this fill is what erases the previous frame.
const QColor kBackground(24, 28, 34);
// Zoom factor of one wheel notch.
constexpr double kWheelZoom = 1.25;
// A press and release closer than this is a click, not a drag (pixels).
constexpr double kClickSlack = 3.0;

} // namespace

DrawingCanvas::DrawingCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName("drawingCanvas");
    // Mouse tracking delivers move events with no button held, so cursorMoved reports the position
    // all the time, not only while dragging.
    setMouseTracking(true);
    // Strong focus lets the widget take keyboard focus by click or tab, so Esc reaches
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
}

void DrawingCanvas::setDocument(Document* doc)
{
    m_doc = doc;
    update();
}

bool DrawingCanvas::showing() const { return m_doc != nullptr && !m_doc->closed(); }

// The mapping is worked out afresh from the stored view box and the current widget size on each
// call. After a resize, the same box is fitted again rather than the old scale kept. With nothing
// shown, it returns a default Mapping.
Mapping DrawingCanvas::mapping() const
{
    if (!showing())
        return Mapping{};
    return fitMapping(viewOf(*m_doc, shownSpace(*m_doc)), size());
}

// Only the visible box is stored, as the view of the shown space; mapping() later fits it to the
// widget. The zero-size guard keeps a box from being stored while the widget has no area.
void DrawingCanvas::show(const geom::Box& visible)
{
    if (!showing() || width() <= 0 || height() <= 0)
        return;
    setView(*m_doc, shownSpace(*m_doc), visible);
    update();
}

void DrawingCanvas::zoomExtents()
{
    if (!showing())
        return;
    const std::uint32_t space = shownSpace(*m_doc);
    setView(*m_doc, space, spaceExtents(*m_doc, space));
    update();
}

void DrawingCanvas::paintViewports(QPainter& painter, const Mapping& m, const Palette& palette)
{
    Database& db = m_doc->db();
    auto& index = m_doc->session().index;
    const std::uint32_t space = shownSpace(*m_doc);
    // Takes the viewports in view on the sheet, skipping other records. It also skips the one
    // whose code-69 number is 1, which is what the number is taken to be when code 69 is absent.
    for (const RecId id : index.query(space, visibleBox(m, size()))) {
        if (db.recs[id].kind != dxf::Kind::Viewport || rec::integer(db, id, 69, 1) == 1)
            continue;
        const Entity vp(m_doc, id);
        const double viewHeight = vp.ViewHeight();
        // Written as !(x > 0) so that NaN heights are rejected along with zero and negative ones.
        if (!vp.ViewportOn() || !(viewHeight > 0) || !(vp.Height() > 0))
            continue;
        const Point centre = vp.Center();
        const Point look = vp.ViewCenter();
        // Sheet units per model unit. For example, a frame 100 units tall showing 500 model units
        // gives k = 0.2.
        const double k = vp.Height() / viewHeight;
        const double ct = std::cos(vp.TwistAngle());
        const double st = std::sin(vp.TwistAngle());
        // Model to screen: the sheet's mapping after the viewport's scale and twist.
        Mapping mm;
        mm.ox = look.x;
        mm.oy = look.y;
        // The sheet matrix is composed with a rotation by the twist and a scale by k. A model
        // point minus the view centre is turned, scaled and then mapped as an offset on the sheet.
        // With the shift set to the frame centre's screen position, the view centre lands in the
        // middle of the frame.
        mm.a = k * (m.a * ct + m.c * st);
        mm.c = k * (-m.a * st + m.c * ct);
        mm.b = k * (m.b * ct + m.d * st);
        mm.d = k * (-m.b * st + m.d * ct);
        const QPointF at = m.map(centre);
        mm.tx = at.x();
        mm.ty = at.y();
        const QRectF frame =
            QRectF(m.map({centre.x - vp.Width() / 2, centre.y - vp.Height() / 2, 0}),
                   m.map({centre.x + vp.Width() / 2, centre.y + vp.Height() / 2, 0}))
                .normalized();
        // The model-space box covering the frame's four screen corners. With a twist it is larger
        // than the frame itself, and it is what the index is queried with.
        geom::Box seen;
        for (const QPointF s :
             {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
            geom::include(seen, mm.unmap(s));
        painter.save();
        painter.setClipRect(frame);
        {
            // The inner scope makes the PiecePainter destructor flush its batched lines while the
            // clip is still set. Without it, the lines would be drawn after restore(), outside the
            // frame.
            PiecePainter pieces(painter, palette);
            for (const RecId e : index.query(db.modelBlock, seen))
                pieces.paint(mm, index.pieces(e));
        }
        painter.restore();
    }
}

void DrawingCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (!showing()) {
        painter.setPen(Qt::gray);
        painter.drawText(rect(), Qt::AlignCenter, tr("No drawing is open"));
        return;
    }
    const Mapping m = mapping();
    const Palette palette = paletteOf(*m_doc);
    const std::uint32_t space = shownSpace(*m_doc);
    auto& index = m_doc->session().index;
    // Viewports are painted first, so the sheet's own entities land on top of the model seen
    // through them.
    if (space != m_doc->db().modelBlock)
        paintViewports(painter, m, palette);
    PiecePainter pieces(painter, palette);
    for (const RecId id : index.query(space, visibleBox(m, size())))
        pieces.paint(m, index.pieces(id));
}

void DrawingCanvas::wheelEvent(QWheelEvent* event)
{
    if (!showing())
        return;
    // A wheel notch is 120 units of angleDelta. One notch forward gives f = 1.25, and every edge
    // moves towards p by 1/f, so p stays under the cursor. For example, with minX 0, p.x 10 and f
    // 1.25, the new minX is 10 - 10/1.25 = 2. Backward notches give f < 1 and zoom out.
    const double f = std::pow(kWheelZoom, event->angleDelta().y() / 120.0);
    const Mapping m = mapping();
    const Point p = m.unmap(event->position());
    const geom::Box v = visibleBox(m, size());
    show(geom::Box{p.x + (v.minX - p.x) / f, p.y + (v.minY - p.y) / f, p.x + (v.maxX - p.x) / f,
                   p.y + (v.maxY - p.y) / f});
    event->accept();
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton)
        return;
    // The mapping at the press is kept so each move pans relative to the view as it was when the
    // drag began, not the one the previous move set; panning step on step would compound.
    m_dragging = true;
    m_dragged = false;
    m_dragFrom = event->position();
    m_dragMapping = mapping();
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!showing())
        return;
    emit cursorMoved(mapping().unmap(event->position()));
    if (!m_dragging)
        return;
    const QPointF d = event->position() - m_dragFrom;
    // Until the cursor is 3 px from the press, the gesture may still be a click. Once past that,
    // m_dragged stays true for the rest of the drag, even if the cursor comes back.
    if (!m_dragged && std::hypot(d.x(), d.y()) < kClickSlack)
        return;
    m_dragged = true;
    // The offset between press and cursor, in model units under the press-time mapping, shifts the
    // press-time box so the grabbed point follows the cursor. For example, at 2 px per unit, a
    // drag 10 px right gives dx = -5, and the box moves 5 units left.
    const Point from = m_dragMapping.unmap(m_dragFrom);
    const Point to = m_dragMapping.unmap(event->position());
    const geom::Box v = visibleBox(m_dragMapping, size());
    const double dx = from.x - to.x;
    const double dy = from.y - to.y;
    show(geom::Box{v.minX + dx, v.minY + dy, v.maxX + dx, v.maxY + dy});
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts as a click only if no drag went past the slack. Right-button presses never
    // set m_dragging, so their releases are never clicks, and the button check keeps middle clicks
    // from picking.
    const bool click = m_dragging && !m_dragged;
    m_dragging = false;
    if (click && m_picking && event->button() == Qt::LeftButton && showing())
        emit picked(mapping().unmap(event->position()));
}

void DrawingCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        zoomExtents();
}

void DrawingCanvas::keyPressEvent(QKeyEvent* event)
{
    // Only Esc is handled here; every other key goes to QWidget so it propagates as usual.
    if (event->key() == Qt::Key_Escape)
        emit cancelled();
    else
        QWidget::keyPressEvent(event);
}

} // namespace cad::gui
