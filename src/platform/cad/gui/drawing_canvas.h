// The drawing area of the drawing window: shows a document's active space
// (model space, or the active layout's sheet with model space seen through
// its viewports), painting only what the spatial index finds in view. The
// wheel zooms about the cursor, a drag pans, a double click of the middle
// button zooms to the extents; while a point is asked for, a left click
// picks it and Esc cancels.
#pragma once

#include "platform/cad/gui/drawing_paint.h"

#include <QWidget>

namespace cad {
class Document;
}

namespace cad::gui {

class DrawingCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DrawingCanvas(QWidget* parent = nullptr);

    // The document shown (null: none).
    void setDocument(Document* doc);
    Document* document() const { return m_doc; }
    // While on, a left click without a drag is a pick.
    void setPicking(bool on) { m_picking = on; }
    // How the shown space maps to the widget now.
    Mapping mapping() const;
    void zoomExtents();

signals:
    void picked(const cad::Point& p);
    void cursorMoved(const cad::Point& p);
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool showing() const;
    void show(const geom::Box& visible);
    void paintViewports(QPainter& painter, const Mapping& m, const Palette& palette);

    Document* m_doc = nullptr;
    bool m_picking = false;
    bool m_dragging = false;
    bool m_dragged = false;
    QPointF m_dragFrom;
    Mapping m_dragMapping;
};

} // namespace cad::gui
