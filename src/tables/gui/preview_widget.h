// The sketch preview view1 on the screen: "Zoom :" with the zoom bar
// HScroll1 above the black picture prof1, the pan bars HScroll2 under it and
// VScroll1 beside it. The picture paints the preview's display list
// (tables/preview.h) with the current visible extent, so covering the
// window never loses the sketch. The zoom bar raises zoompic before the
// extent follows it; a press and release over the picture drag the origin
// and then raise Click.
#pragma once

#include "tables/preview.h"

#include <QWidget>

class QLabel;
class QScrollBar;

namespace tables::gui {

class PreviewPicture;

class PreviewWidget : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWidget(QWidget* parent = nullptr);

    [[nodiscard]] Preview& preview() { return m_preview; }
    // The bars set to the preview's zoom and pans (after set0), the picture
    // painted again.
    void sync();

    QLabel* Label5 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QWidget* prof1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QScrollBar* VScroll1 = nullptr;

signals:
    void zoompic();
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class PreviewPicture;
    // A pixel of the picture in picture units.
    [[nodiscard]] QPointF units(QPointF px) const;

    Preview m_preview;
};

} // namespace tables::gui
