// OutlineShape: a rectangle outline under the controls it surrounds (the
// panel's guide frames, the main window's outline).
#include "app/gui/outline_shape.h"

#include <QPainter>

namespace app::gui {

OutlineShape::OutlineShape(const QString& name, QColor color, int borderPx, QWidget* parent)
    : QWidget(parent), m_color(color), m_border(borderPx)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    const int w = width();
    const int h = height();
    const int b = m_border;
    p.drawRect(0, 0, w, b);
    p.drawRect(0, h - b, w, b);
    p.drawRect(0, b, b, h - 2 * b);
    p.drawRect(w - b, b, b, h - 2 * b);
}

} // namespace app::gui
