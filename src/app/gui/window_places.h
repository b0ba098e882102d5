// Where the main window, the drawing window and the secondary windows open,
// and that they remember their places for the next opening and the next
// start. The places are a setting of the program for its user (an INI file in
// the user's config folder, ~/.config/kuldo/windows.ini), not of a drawing and
// not in kuldo.cfg; a remembered place the screens no longer hold is brought
// back onto a screen, clear of the main window (app/window_place.h). The
// file's values are not trusted: they are brought within reach before any
// arithmetic, and a size too small to work in or larger than the screen is
// not used (the window opens as the first time).
#pragma once

#include <QObject>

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
// remembered place; without one (or with one whose size is not usable), the
// main window at its first size at the top left corner of the screen's free
// area, no larger than it, and the drawing window beside it or below it
// (app/window_place.h).
void openWindows(QWidget& main, cad::gui::DrawingWindow& drawing, QSettings& places);

// Keeps the places of both windows in `places`.
void rememberWindows(const QWidget& main, const QWidget& drawing, QSettings& places);

// The secondary windows (the project window "Form1", the profile window
// "Form2", the grid "Form3", the output configuration "Form4", the as-built
// table "Form5", the infiltration table "Form6" and the import window "Form7",
// known by their object names) opened where the user last left each, or
// beside the main window without a remembered place (app/window_place.h),
// never over it; the profile window then fills the space beside the main
// window that holds the most of the screen. Each window's place is kept in
// `places` when it closes.
// Watches the application's windows while it lives.
class SecondaryPlaces : public QObject {
public:
    SecondaryPlaces(const QWidget& main, QSettings& places);
    ~SecondaryPlaces() override;
    SecondaryPlaces(const SecondaryPlaces&) = delete;
    SecondaryPlaces& operator=(const SecondaryPlaces&) = delete;

    // Keeps the places of the secondary windows open now (at the program's end).
    void rememberOpen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget& m_main;
    QSettings& m_places;
};

} // namespace app::gui
