// Painting the pieces of the drawing's entities (entity_geometry.h) with
// QPainter: lines, circles, arcs, polylines with their widths, solids,
// points, and texts at their height, rotation and justification, in the
// colours of the colour-index table (aci.h) resolved through the layers.
#pragma once

#include "platform/cad/entity_geometry.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QSize>

#include <map>
#include <vector>

namespace cad {
class Document;
}

namespace cad::gui {

// Where drawing coordinates land on the screen: the plan point minus
// `origin`, turned and scaled by the matrix (a c / b d), plus the shift.
// Subtracting the origin first keeps projected coordinates exact.
struct Mapping {
    double ox = 0.0;
    double oy = 0.0;
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = -1.0;
    double tx = 0.0;
    double ty = 0.0;

    QPointF map(const Point& p) const;
    Point unmap(QPointF s) const;
    double scale() const; // pixels per drawing unit
};

// The mapping that shows `box` as large as it fits, centred in a widget of `size`.
Mapping fitMapping(const geom::Box& box, QSize size);
// The part of the drawing a mapping shows in a widget of `size`.
geom::Box visibleBox(const Mapping& m, QSize size);

// How each layer (by interned layer) shows: colour and whether it is on.
struct Palette {
    struct Look {
        QColor color;
        bool shown = true;
    };
    std::vector<Look> layers;
    std::vector<QColor> indexes; // colour of each index 0..256
};
// The palette of a document's layers as they are now.
Palette paletteOf(Document& doc);
// The colour of a colour index (1..255).
QColor indexColor(int index);

// Paints pieces entity after entity. Straight lines are gathered by colour
// and drawn together by flush() (and at the end): drawn that way a large
// drawing paints several times faster, and lines lose nothing by coming
// after the other pieces.
class PiecePainter {
public:
    PiecePainter(QPainter& painter, const Palette& palette);
    ~PiecePainter();
    PiecePainter(const PiecePainter&) = delete;
    PiecePainter& operator=(const PiecePainter&) = delete;

    void paint(const Mapping& m, const std::vector<Piece>& pieces);
    void flush();

private:
    void use(const QColor& color);

    QPainter& m_painter;
    const Palette& m_palette;
    QColor m_color;
    std::map<QRgb, std::vector<QLineF>> m_lines;
};

} // namespace cad::gui
