// PiecePainter: the pieces of the drawing's entities painted with QPainter
// through a Mapping from drawing units to pixels.
#include "platform/cad/gui/drawing_paint.h"

#include "platform/cad/aci.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/geometry/box.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad::gui {

namespace {

// Texts lower than this on the screen are left out (pixels).
constexpr double kMinTextPixels = 3.0;
// Polyline widths narrower than this on the screen are drawn as thin lines (pixels).
constexpr double kMinWidthPixels = 1.5;
// Texts are laid out in a font of this pixel size, then scaled.
constexpr int kFontPixels = 100;

// Points of an arc around c with radius r from angle `start` sweeping
// `sweep` (radians, counter-clockwise when positive), close enough that a
// chord strays less than a quarter pixel.
std::vector<Point> arcPoints(const Point& c, double r, double start, double sweep, double scale)
{
    const double rpx = std::max(r * scale, 0.5);
    const double step = std::sqrt(2.0 / rpx);
    const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / step)), 2, 720);
    std::vector<Point> pts;
    pts.reserve(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
        const double t = start + sweep * k / n;
        pts.push_back(Point{c.x + r * std::cos(t), c.y + r * std::sin(t), c.z});
    }
    return pts;
}

// Points along the span from a to b with the given bulge (a and b for a straight span).
std::vector<Point> spanPoints(const Point& a, const Point& b, double bulge, double scale)
{
    if (bulge == 0.0)
        return {a, b};
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Centre on the chord's perpendicular: (1 - bulge^2) / (4 bulge) chords from its middle.
    const double s = (1.0 - bulge * bulge) / (4.0 * bulge);
    const Point c{(a.x + b.x) / 2.0 - s * dy, (a.y + b.y) / 2.0 + s * dx, a.z};
    const double r = std::hypot(a.x - c.x, a.y - c.y);
    auto pts = arcPoints(c, r, std::atan2(a.y - c.y, a.x - c.x), 4.0 * std::atan(bulge), scale);
    pts.front() = a;
    pts.back() = b;
    return pts;
}

QPolygonF mapped(const Mapping& m, const std::vector<Point>& pts)
{
    QPolygonF poly;
    poly.reserve(static_cast<int>(pts.size()));
    for (const Point& p : pts)
        poly << m.map(p);
    return poly;
}

// A span of a polyline with widths as a filled outline: each point moved
// half the width to either side, the width running from start to end.
QPolygonF wideSpan(const Mapping& m, const std::vector<Point>& pts, double sw, double ew)
{
    std::vector<Point> left;
    std::vector<Point> right;
    const std::size_t n = pts.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point& p = pts[k];
        const Point& q = pts[k + 1 < n ? k + 1 : k];
        const Point& o = pts[k + 1 < n ? k : k - 1];
        double tx = (k + 1 < n ? q.x - p.x : p.x - o.x);
        double ty = (k + 1 < n ? q.y - p.y : p.y - o.y);
        const double len = std::hypot(tx, ty);
        if (len == 0.0)
            continue;
        tx /= len;
        ty /= len;
        const double w =
            (sw + (ew - sw) * static_cast<double>(k) / static_cast<double>(n - 1)) / 2.0;
        left.push_back(Point{p.x - ty * w, p.y + tx * w, p.z});
        right.push_back(Point{p.x + ty * w, p.y - tx * w, p.z});
    }
    std::reverse(right.begin(), right.end());
    left.insert(left.end(), right.begin(), right.end());
    return mapped(m, left);
}

void paintPolyline(QPainter& painter, const Mapping& m, const geom::Polyline& pl)
{
    const auto& v = pl.vertices;
    if (v.empty())
        return;
    if (v.size() == 1) {
        painter.drawPoint(m.map(v[0].p));
        return;
    }
    const double scale = m.scale();
    const std::size_t spans = pl.closed ? v.size() : v.size() - 1;
    QPolygonF thin;
    for (std::size_t i = 0; i < spans; ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        const auto pts = spanPoints(a.p, b.p, a.bulge, scale);
        if (std::max(a.startWidth, a.endWidth) * scale >= kMinWidthPixels) {
            const QBrush keep = painter.brush();
            painter.setBrush(painter.pen().color());
            painter.drawPolygon(wideSpan(m, pts, a.startWidth, a.endWidth));
            painter.setBrush(keep);
            continue;
        }
        const QPolygonF part = mapped(m, pts);
        if (!thin.isEmpty() && thin.back() != part.front()) {
            painter.drawPolyline(thin);
            thin.clear();
        }
        for (int k = thin.isEmpty() ? 0 : 1; k < part.size(); ++k)
            thin << part[k];
    }
    if (!thin.isEmpty())
        painter.drawPolyline(thin);
}

// A text in its rectangle (lower left, lower right, upper right, upper left
// of the text as it reads): along its baseline from the first corner to the
// second, its characters rising towards the fourth. A text drawn mirrored
// reads backwards, one in a tilted plane leans, as their rectangles show.
void paintText(QPainter& painter, const Mapping& m, const Piece& p)
{
    const auto& c = std::get<geom::Polygon>(p.shape).corners;
    if (c.size() != 4)
        return;
    const QPointF c0 = m.map(c[0]);
    const QPointF c1 = m.map(c[1]);
    const QPointF c3 = m.map(c[3]);
    const double heightPx = std::hypot(c3.x() - c0.x(), c3.y() - c0.y());
    if (heightPx < kMinTextPixels)
        return;
    const double widthPx = std::hypot(c1.x() - c0.x(), c1.y() - c0.y());
    const double k = heightPx / kFontPixels;
    const QString text = QString::fromStdString(p.text);
    const double natural = painter.fontMetrics().horizontalAdvance(text) * k;
    double x = 0.0;
    double stretch = 1.0;
    switch (p.align) {
    case 1:
    case 4: x = (widthPx - natural) / 2.0; break;
    case 2: x = widthPx - natural; break;
    case 3:
    case 5: stretch = natural > 0 ? widthPx / natural : 1.0; break;
    default: break;
    }
    if (widthPx <= 0.0)
        return;
    // The baseline's direction and the characters' downward one (the fourth
    // corner's way back), each a pixel long.
    const QPointF along = (c1 - c0) / widthPx;
    const QPointF down = (c0 - c3) / heightPx;
    painter.save();
    painter.setTransform(QTransform(along.x() * k * stretch, along.y() * k * stretch, down.x() * k,
                                    down.y() * k, c0.x() + along.x() * x, c0.y() + along.y() * x),
                         true);
    painter.drawText(QPointF(0.0, 0.0), text);
    painter.restore();
}

} // namespace

QPointF Mapping::map(const Point& p) const
{
    const double dx = p.x - ox;
    const double dy = p.y - oy;
    return QPointF(a * dx + c * dy + tx, b * dx + d * dy + ty);
}

Point Mapping::unmap(QPointF s) const
{
    const double det = a * d - b * c;
    const double sx = s.x() - tx;
    const double sy = s.y() - ty;
    return Point{ox + (d * sx - c * sy) / det, oy + (-b * sx + a * sy) / det, 0.0};
}

double Mapping::scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

Mapping fitMapping(const geom::Box& box, QSize size)
{
    const double w = std::max(box.maxX - box.minX, 1e-9);
    const double h = std::max(box.maxY - box.minY, 1e-9);
    const double s = std::min(std::max(size.width(), 1) / w, std::max(size.height(), 1) / h);
    Mapping m;
    m.ox = (box.minX + box.maxX) / 2.0;
    m.oy = (box.minY + box.maxY) / 2.0;
    m.a = s;
    m.d = -s;
    m.tx = size.width() / 2.0;
    m.ty = size.height() / 2.0;
    return m;
}

geom::Box visibleBox(const Mapping& m, QSize size)
{
    geom::Box b;
    for (const QPointF s : {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()),
                            QPointF(size.width(), size.height())})
        geom::include(b, m.unmap(s));
    return b;
}

QColor indexColor(int index)
{
    const std::int32_t rgb = aciColor(index);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

Palette paletteOf(Document& doc)
{
    Database& db = doc.db();
    Palette p;
    for (int i = 0; i <= 256; ++i)
        p.indexes.push_back(indexColor(i));
    p.layers.assign(db.layerNames.size(), Palette::Look{indexColor(7), true});
    for (const Layer& l : doc.Layers().items()) {
        const auto it = db.layerIds.find(upper(l.Name()));
        if (it == db.layerIds.end() || it->second >= p.layers.size())
            continue;
        p.layers[it->second] = Palette::Look{indexColor(l.Color()), l.LayerOn() && !l.Freeze()};
    }
    return p;
}

PiecePainter::PiecePainter(QPainter& painter, const Palette& palette)
    : m_painter(painter), m_palette(palette), m_color(painter.pen().color())
{
    QFont f = painter.font();
    f.setPixelSize(kFontPixels);
    painter.setFont(f);
}

PiecePainter::~PiecePainter() { flush(); }

void PiecePainter::flush()
{
    for (auto& [rgb, lines] : m_lines) {
        if (lines.empty())
            continue;
        use(QColor::fromRgb(rgb));
        m_painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        lines.clear();
    }
}

void PiecePainter::use(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_painter.setPen(QPen(color, 0));
}

void PiecePainter::paint(const Mapping& m, const std::vector<Piece>& pieces)
{
    for (const Piece& p : pieces) {
        QColor color = m_palette.indexes[7];
        if (p.layer < m_palette.layers.size()) {
            if (!m_palette.layers[p.layer].shown)
                continue;
            if (p.color == 256)
                color = m_palette.layers[p.layer].color;
        }
        if (p.color >= 1 && p.color <= 255)
            color = m_palette.indexes[static_cast<std::size_t>(p.color)];
        if (const auto* s = std::get_if<geom::Segment>(&p.shape)) {
            m_lines[color.rgb()].emplace_back(m.map(s->a), m.map(s->b));
            continue;
        }
        use(color);
        QPainter& painter = m_painter;
        if (const auto* pt = std::get_if<Point>(&p.shape)) {
            const QPointF q = m.map(*pt);
            painter.drawLine(q - QPointF(2, 0), q + QPointF(2, 0));
            painter.drawLine(q - QPointF(0, 2), q + QPointF(0, 2));
        } else if (const auto* ci = std::get_if<geom::Circle>(&p.shape)) {
            painter.drawPolyline(mapped(
                m, arcPoints(ci->center, ci->radius, 0.0, 2.0 * std::numbers::pi, m.scale())));
        } else if (const auto* ar = std::get_if<geom::Arc>(&p.shape)) {
            double sweep = ar->endAngle - ar->startAngle;
            while (sweep <= 0)
                sweep += 2.0 * std::numbers::pi;
            painter.drawPolyline(
                mapped(m, arcPoints(ar->center, ar->radius, ar->startAngle, sweep, m.scale())));
        } else if (const auto* pl = std::get_if<geom::Polyline>(&p.shape)) {
            paintPolyline(painter, m, *pl);
        } else if (const auto* pg = std::get_if<geom::Polygon>(&p.shape)) {
            if (!p.text.empty()) {
                paintText(painter, m, p);
            } else if (p.filled) {
                const QBrush keep = painter.brush();
                painter.setBrush(color);
                painter.drawPolygon(mapped(m, pg->corners));
                painter.setBrush(keep);
            } else {
                painter.drawPolygon(mapped(m, pg->corners));
            }
        }
    }
}

} // namespace cad::gui
