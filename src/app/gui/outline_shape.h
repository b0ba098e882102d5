// A rectangle outline drawn beneath the controls it surrounds (the guide
// frames of the panel, the main window's outline). It takes no mouse input.
#pragma once

#include <QColor>
#include <QWidget>

namespace app::gui {

class OutlineShape : public QWidget {
    Q_OBJECT
public:
    OutlineShape(const QString& name, QColor color, int borderPx, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    int m_border = 1;
};

} // namespace app::gui
