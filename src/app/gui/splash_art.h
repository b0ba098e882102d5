// The splash picture of the main window: a plan of a small sewer network with
// its manholes and the program's name, drawn at 893 x 288 pixels.
#pragma once

#include <QPixmap>

namespace app::gui {

QPixmap splashArt();

} // namespace app::gui
