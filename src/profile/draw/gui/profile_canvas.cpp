// ProfileCanvas, the profile window's canvas prof1: a drawing run painted
// onto a retained image in the canvas's user units.
#include "profile/draw/gui/profile_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

#include <cmath>

namespace profile {

namespace {

QColor colourOf(std::int32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

} // namespace

ProfileCanvas::ProfileCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName("prof1");
    fitImage();
}

void ProfileCanvas::setUserScale(double scaleWidth, double scaleHeight)
{
    m_scaleWidth = scaleWidth;
    m_scaleHeight = scaleHeight;
}

QPointF ProfileCanvas::toPixels(double u, double v) const
{
    return {u * m_image.width() / m_scaleWidth, v * m_image.height() / m_scaleHeight};
}

void ProfileCanvas::clear()
{
    fitImage();
    m_image.fill(m_back);
    m_boxes.clear();
    update();
}

void ProfileCanvas::line(double u1, double v1, double u2, double v2, std::int32_t rgb)
{
    fitImage();
    QPainter p(&m_image);
    p.setPen(colourOf(rgb));
    p.drawLine(toPixels(u1, v1), toPixels(u2, v2));
    update();
}

void ProfileCanvas::box(double u1, double v1, double u2, double v2, std::int32_t rgb)
{
    m_boxes.push_back({QRectF(QPointF(u1, v1), QPointF(u2, v2)).normalized(), colourOf(rgb)});
    update();
}

const QFont& ProfileCanvas::fontOfCell(int pixelHeight)
{
    auto it = m_fonts.find(pixelHeight);
    if (it != m_fonts.end())
        return it->second;
    // Qt sizes a font by its em; the cell (ascent plus descent) is larger.
    QFont font("Arial");
    font.setPixelSize(pixelHeight);
    const int cell = QFontMetrics(font).height();
    if (cell > 0 && cell != pixelHeight)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(static_cast<double>(pixelHeight)
                                                                   * pixelHeight / cell))));
    return m_fonts.emplace(pixelHeight, font).first->second;
}

void ProfileCanvas::text(double u, double v, const std::string& text, std::int32_t escapement,
                         std::int32_t pixelHeight, std::int32_t rgb)
{
    fitImage();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const QFont& font = fontOfCell(pixelHeight);
    p.setFont(font);
    p.setPen(colourOf(rgb));
    p.translate(toPixels(u, v));
    p.rotate(-escapement / 10.0);
    p.drawText(QPointF(0, QFontMetrics(font).ascent()), QString::fromStdString(text));
    update();
}

void ProfileCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
    p.setBrush(Qt::NoBrush);
    for (const Outline& b : m_boxes) {
        p.setPen(QPen(b.colour, 2));
        p.drawRect(QRectF(toPixels(b.rect.left(), b.rect.top()),
                          toPixels(b.rect.right(), b.rect.bottom())));
    }
}

void ProfileCanvas::fitImage()
{
    const QSize want = size().expandedTo(QSize(1, 1));
    if (m_image.size() == want)
        return;
    QImage image(want, QImage::Format_RGB32);
    image.fill(m_back);
    QPainter(&image).drawImage(0, 0, m_image);
    m_image = image;
}

void ProfileCanvas::resizeEvent(QResizeEvent* event)
{
    fitImage();
    QWidget::resizeEvent(event);
}

} // namespace profile
