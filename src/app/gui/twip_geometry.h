// Window designs in twips placed on a widget's screen: a rectangle in twips
// as pixels at the widget's logical dots per inch.
#pragma once

#include "app/twips.h"

#include <QRect>

class QWidget;

namespace app::gui {

// The rectangle `r` (twips) in pixels on the screen of `w`.
[[nodiscard]] QRect pxRect(const QWidget& w, const app::TwipRect& r);

} // namespace app::gui
