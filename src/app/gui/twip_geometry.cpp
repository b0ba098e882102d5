// Twip geometry (pxRect): a window design's rectangle in twips as pixels on
// a widget's screen.
#include "app/gui/twip_geometry.h"

#include <QWidget>

namespace app::gui {

QRect pxRect(const QWidget& w, const app::TwipRect& r)
{
    const double dpiX = w.logicalDpiX();
    const double dpiY = w.logicalDpiY();
    return {app::twipsToPx(r.left, dpiX), app::twipsToPx(r.top, dpiY),
            app::twipsToPx(r.width, dpiX), app::twipsToPx(r.height, dpiY)};
}

} // namespace app::gui
