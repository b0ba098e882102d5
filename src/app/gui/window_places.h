// Where the main window and the drawing window open, and that they remember
// their places for the next start. The places are a setting of the program
// for its user (an INI file in the user's config folder,
// ~/.config/kuldo/windows.ini), not of a drawing and not in kuldo.cfg; a
// remembered place the screens no longer hold is brought back onto a screen.
#pragma once

class QSettings;
class QString;
class QWidget;

namespace cad::gui {
class DrawingWindow;
}

namespace app::gui {

// The file the places are kept in.
[[nodiscard]] QString windowPlacesFile();

// Shows the main window and opens the drawing window, each in its
// remembered place; without one, the main window at the top left corner of
// the screen's free area and the drawing window beside it or below it
// (app/window_place.h).
void openWindows(QWidget& main, cad::gui::DrawingWindow& drawing, QSettings& places);

// Keeps the places of both windows in `places`.
void rememberWindows(const QWidget& main, const QWidget& drawing, QSettings& places);

} // namespace app::gui
