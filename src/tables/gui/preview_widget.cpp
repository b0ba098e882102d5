// PreviewWidget: the sketch preview view1 with its zoom and pan bars over
// the picture that paints the preview's display list.
#include "tables/gui/preview_widget.h"

#include "app/twips.h"
#include "model/numtext.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tables::gui {

namespace {

// All layout sizes here are in twips and are turned into pixels with the widget's logical DPI.
constexpr std::int32_t kBarHeight = 255; // twips
constexpr std::int32_t kPictureTop = 360;
constexpr std::int32_t kPictureLeft = 3; // 2.5 twips, in whole twips
constexpr std::int32_t kWidthLess = 300;
constexpr std::int32_t kHeightLess = 700;
constexpr double kFontScale = 2880; // pixels of a text one visible height high

// The red component sits in the low byte, green in the next, and blue in bits 16 to 23; `0x0000FF`
// gives pure red.
QColor colourOf(std::int32_t rgb) { return {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF}; }

} // namespace

// The picture: black, painting the display list; presses drag the origin.
class PreviewPicture : public QWidget {
public:
    explicit PreviewPicture(PreviewWidget& owner) : QWidget(&owner), m_owner(owner)
    {
        setObjectName(QStringLiteral("prof1"));
        // With the background filled from a black `Window` colour, the picture is black even
        // before anything is painted.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const Preview& v = m_owner.m_preview;
        QPainter painter(this);
        // These are pixels per picture unit; a 600-pixel-wide picture over `ScaleWidth` 3000 gives
        // 0.2.
        const double sx = width() / v.ScaleWidth;
        const double sy = height() / v.ScaleHeight;
        for (const PreviewLine& l : v.lines) {
            painter.setPen(colourOf(l.rgb));
            painter.drawLine(QPointF(l.x1 * sx, l.y1 * sy), QPointF(l.x2 * sx, l.y2 * sy));
        }
        QFont font(QStringLiteral("Arial"));
        for (const PreviewText& t : v.texts) {
            // The pixel size follows the visible height. Text of height 50 with `ScaleHeight` 2880
            // gets 50 pixels, while text rounding to 0 pixels or less is skipped as too small to
            // draw.
            const int px = model::toInt(kFontScale * t.height / v.ScaleHeight);
            if (px <= 0)
                continue;
            font.setPixelSize(px);
            painter.setFont(font);
            painter.setPen(colourOf(t.rgb));
            painter.save();
            painter.translate(t.left * sx, t.top * sy);
            // Qt turns clockwise on screen for positive angles, so the stored rotation is negated
            // to turn the other way.
            painter.rotate(-t.rotation);
            // Drawing at the ascent puts the text's top, rather than its baseline, at (`left`,
            // `top`); `save`/`restore` keep each text's translation and rotation from carrying to
            // the next.
            painter.drawText(QPointF(0, painter.fontMetrics().ascent()),
                             QString::fromStdString(t.text));
            painter.restore();
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPointF at = m_owner.units(e->position());
        mouseDown(m_owner.m_preview, at.x(), at.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QPointF at = m_owner.units(e->position());
        mouseUp(m_owner.m_preview, at.x(), at.y());
        // `Click` is raised only after `mouseUp` has updated the preview, so listeners see the
        // dragged origin.
        emit m_owner.Click();
    }

private:
    PreviewWidget& m_owner;
};

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("view1"));
    Label5 = new QLabel(QStringLiteral("Zoom :"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(0, kZoomMax);
    prof1 = new PreviewPicture(*this);
    HScroll2 = new QScrollBar(Qt::Horizontal, this);
    HScroll2->setObjectName(QStringLiteral("HScroll2"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll2->setRange(0, kPanXMax);
    VScroll1->setRange(0, kPanYMax);
    for (QScrollBar* bar : {HScroll2, VScroll1}) {
        bar->setSingleStep(kPanSmallStep);
        bar->setPageStep(kPanLargeStep);
    }
    // Only the zoom bar repaints the picture here; the pan bars change the preview's pans and
    // leave repainting to others, such as `sync`.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        emit zoompic();
        zoomTo(m_preview, v);
        prof1->update();
    });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int v) { panXTo(m_preview, v); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { panYTo(m_preview, v); });
}

QPointF PreviewWidget::units(QPointF px) const
{
    // Dividing by at least 1 avoids a division by zero while the picture has no size. With 300
    // pixels over `ScaleWidth` 6000, pixel 150 gives 3000 units.
    return {px.x() * m_preview.ScaleWidth / std::max(prof1->width(), 1),
            px.y() * m_preview.ScaleHeight / std::max(prof1->height(), 1)};
}

void PreviewWidget::sync()
{
    // `setValue` raises `valueChanged` only when the value differs, which then runs
    // `panXTo`/`panYTo` with the same pan.
    HScroll2->setValue(m_preview.panX);
    VScroll1->setValue(m_preview.panY);
    prof1->update();
}

void PreviewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double dx = logicalDpiX();
    const double dy = logicalDpiY();
    // The widget's size is taken in whole twips so the picture's size can be worked out in the
    // same units as the constants.
    const auto w = static_cast<std::int32_t>(std::nearbyint(app::pxToTwips(width(), dx)));
    const auto h = static_cast<std::int32_t>(std::nearbyint(app::pxToTwips(height(), dy)));
    const int left = app::twipsToPx(kPictureLeft, dx);
    const int top = app::twipsToPx(kPictureTop, dy);
    const int bar = app::twipsToPx(kBarHeight, dy);
    Label5->setGeometry(app::twipsToPx(120, dx), 0, app::twipsToPx(495, dx), bar);
    HScroll1->setGeometry(app::twipsToPx(720, dx), 0, app::twipsToPx(1335, dx), bar);
    QRect picture = prof1->geometry();
    picture.moveTo(left, top);
    // For a widget of 9000 by 7000 twips the picture becomes 8700 by 6300 twips at (3, 360). A
    // widget too small keeps the picture's previous width or height.
    if (w > kWidthLess)
        picture.setWidth(app::twipsToPx(w - kWidthLess, dx));
    if (h > kHeightLess)
        picture.setHeight(app::twipsToPx(h - kHeightLess, dy));
    prof1->setGeometry(picture);
    // The vertical pan bar sits just right of the picture and the horizontal one just under it,
    // each one bar thick.
    VScroll1->setGeometry(picture.right() + 1, picture.top(), bar, picture.height());
    HScroll2->setGeometry(picture.left(), picture.bottom() + 1, picture.width(), bar);
    if (previewSized(m_preview, h))
        HScroll1->setValue(kSizedZoom);
    prof1->update();
}

} // namespace tables::gui
