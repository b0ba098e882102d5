// kuldofrm, the main window "KULDO": the command panel under the splash
// picture, and the panel's height kept to the window's.
#include "app/gui/main_window.h"

#include "app/gui/command_panel.h"
#include "app/gui/outline_shape.h"
#include "app/gui/splash_art.h"
#include "app/panel_layout.h"
#include "model/state.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace app::gui {

SplashPicture::SplashPicture(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setPixmap(splashArt());
}

void SplashPicture::mousePressEvent(QMouseEvent*) { emit dismissed(); }

void SplashPicture::keyPressEvent(QKeyEvent*) { emit dismissed(); }

kuldofrm::kuldofrm(model::State& st, Commands& commands, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("kuldofrm"));
    setWindowTitle(QStringLiteral("KULDO"));

    Shape1 =
        new OutlineShape(QStringLiteral("Shape1"), palette().color(QPalette::Highlight), 1, this);
    ZUZUDEZ11 = new ZUZUDEZ1(st, commands, this);
    ZUZUDEZ11->setObjectName(QStringLiteral("ZUZUDEZ11"));
    ZUZUDEZ11->hide();
    Picture1 = new SplashPicture(this);
    connect(Picture1, &SplashPicture::dismissed, this, &kuldofrm::dismissSplash);

    const auto place = [this](QWidget* w, const TwipRect& r) {
        w->setGeometry(ZUZUDEZ11->pxRect(r));
    };
    place(Shape1, kOutlineRect);
    place(ZUZUDEZ11, kPanelRect);
    place(Picture1, kSplashRect);
    // Taller than designed where the panel needs it to show its lowest
    // controls above its status bar.
    resize(ZUZUDEZ11->pxX(kMainClientWidth),
           ZUZUDEZ11->pxY(std::max(kMainClientHeight, mainClientHeightFor(panelFullHeight()))));
    Picture1->setFocus();

    st.run.GuideStep = 0;
}

void kuldofrm::dismissSplash()
{
    // The focus goes to "Start" before the splash gives it up, so that it
    // does not wander into a list and set off that list's focus handling.
    ZUZUDEZ11->show();
    ZUZUDEZ11->setFocus("Command10");
    Picture1->hide();
}

void kuldofrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int h = static_cast<int>(std::nearbyint(pxToTwips(height(), logicalDpiY())));
    ZUZUDEZ11->resize(ZUZUDEZ11->width(), ZUZUDEZ11->pxY(panelHeightFor(h + kMainFrameHeight)));
    // The outline keeps its margin around the panel above and below.
    const int margin = ZUZUDEZ11->y() - Shape1->y();
    Shape1->resize(Shape1->width(), ZUZUDEZ11->height() + 2 * margin);
}

} // namespace app::gui
