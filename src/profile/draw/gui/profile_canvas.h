// The profile window's canvas `prof1` as a Qt widget: a drawing run paints
// onto a retained image in the canvas's user units (scale width and height,
// origin top left, y downwards), and the widget shows that image. Texts use
// the font "Arial" with the cell height (ascent plus descent) asked for,
// turned anticlockwise about the cell's top-left corner. Outline boxes (the
// selection) are shown over the drawing, two pixels wide, so that the lines
// drawn after them in a run cannot hide them.
#pragma once

#include "profile/draw/canvas.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace profile {

class ProfileCanvas : public QWidget, public Canvas {
public:
    explicit ProfileCanvas(QWidget* parent = nullptr);

    // The user scale: how many user units the canvas is wide and high.
    void setUserScale(double scaleWidth, double scaleHeight);
    double scaleHeight() const { return m_scaleHeight; }
    // The colour a clear fills the canvas with (white until set).
    void setBackground(const QColor& colour) { m_back = colour; }
    // The retained image as the last run left it, without the outline boxes.
    const QImage& image() const { return m_image; }

    void clear() override;
    void line(double u1, double v1, double u2, double v2, std::int32_t rgb) override;
    void box(double u1, double v1, double u2, double v2, std::int32_t rgb) override;
    void text(double u, double v, const std::string& text, std::int32_t escapement,
              std::int32_t pixelHeight, std::int32_t rgb) override;
    double scaleWidth() const override { return m_scaleWidth; }
    double pixelWidth() const override { return std::max(1, width()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The image follows the widget's size (also before the widget is shown).
    void fitImage();
    QPointF toPixels(double u, double v) const;
    const QFont& fontOfCell(int pixelHeight);

    QImage m_image;
    double m_scaleWidth = 1000;
    double m_scaleHeight = 1000;
    QColor m_back = Qt::white;
    struct Outline {
        QRectF rect; // user units
        QColor colour;
    };
    std::vector<Outline> m_boxes;
    std::map<int, QFont> m_fonts; // by cell height in pixels
};

} // namespace profile
