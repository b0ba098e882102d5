// The profile window's canvas `prof1` as a Qt widget: a drawing run paints
// onto a retained image in the canvas's user units (scale width and height,
// origin top left, y downwards), and the widget shows that image. Texts use
// the font "Arial" with the cell height (ascent plus descent) asked for,
// turned anticlockwise about the cell's top-left corner.
#pragma once

#include "profile/draw/canvas.h"

#include <QImage>
#include <QWidget>

#include <map>

namespace profile {

class ProfileCanvas : public QWidget, public Canvas {
public:
    explicit ProfileCanvas(QWidget* parent = nullptr);

    // The user scale: how many user units the canvas is wide and high.
    void setUserScale(double scaleWidth, double scaleHeight);
    double scaleHeight() const { return m_scaleHeight; }
    // The retained image as the last run left it.
    const QImage& image() const { return m_image; }

    void clear() override;
    void line(double u1, double v1, double u2, double v2, std::int32_t rgb) override;
    void box(double u1, double v1, double u2, double v2, std::int32_t rgb) override;
    void text(double u, double v, const std::string& text, std::int32_t escapement,
              std::int32_t pixelHeight, std::int32_t rgb) override;
    double scaleWidth() const override { return m_scaleWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The image follows the widget's size (also before the widget is shown).
    void fitImage();
    QPointF toPixels(double u, double v) const;
    const QFont& fontOfCell(int pixelHeight);

    QImage m_image;
    double m_scaleWidth = 14000;
    double m_scaleHeight = 15000;
    std::map<int, QFont> m_fonts; // by cell height in pixels
};

} // namespace profile
