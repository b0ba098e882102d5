// The profile window's editing controls as Qt widgets, beside the window's
// own (profile_window.h): the flag, diameter and mean-slope buttons, the slider
// `Slider1`, the slope and cover boxes and spinners, the per-pipe overlays
// over the canvas (`VSlope`, `pcover`, `Picdia`, the picker `Combo5`), the
// search panel `Frame3` and the key help `Frame9`. Key presses on the canvas
// and on the swatch `Picture1` arrive here as a virtual key code and a
// modifier mask. Every event runs the edit panel's handler as a command of
// the window (app/gui/window_commands.h), then the whole window shows the
// values again.
#pragma once

#include "profile/editor/edit_panel.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace profile {
class ProfileCanvas;
}

namespace profile::editor::gui {

class Form2;

// A list of the window's tools named `name`, at most `maxHeight` pixels
// high, as wide as its column leaves it: a list as wide as its own liking
// widened the tools past the screen's edge, and the window with them.
QListWidget* toolsList(const char* name, int maxHeight);

// The virtual key code of a Qt key event and its modifier mask (Shift 1,
// Ctrl 2, Alt 4): Backtab is Tab with Shift, key-pad digits 96..105; 0 for a
// key the map has no code for.
struct VirtualKey {
    int code = 0;
    int mask = 0;
};
[[nodiscard]] VirtualKey virtualKey(const QKeyEvent& event);

class EditWidgets : public QWidget {
public:
    EditWidgets(Form2& form, ProfileEditor& editor, ProfileCanvas& canvas);
    ~EditWidgets() override;

    EditPanel& panel() { return *m_panel; }
    // Shows the panel's values (called by the window's sync).
    void sync();
    // A key pressed on the canvas (swatch false) or the swatch: always taken.
    bool keyPress(bool swatch, QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(const std::function<void()>& handler);
    QWidget* buildEditing();
    QGroupBox* buildSearch();
    QGroupBox* buildHelp();
    void loadOverlays();
    void placeOverlays();
    QPoint toPixels(double u, double v) const;
    QPointF toUnits(QPointF px) const;

    Form2& m_form;
    ProfileCanvas& m_canvas;
    std::unique_ptr<EditPanel> m_panel;
    bool m_syncing = false;

    QLineEdit* m_text2 = nullptr;
    QLineEdit* m_text3 = nullptr;
    std::array<QScrollBar*, 4> m_vscroll{}; // VScroll1..4
    QSlider* m_slider1 = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_label9 = nullptr;
    QWidget* m_combo1 = nullptr; // the window's sheet list
    QLineEdit* m_text19 = nullptr;
    QComboBox* m_combo5 = nullptr;
    QFrame* m_guide = nullptr; // pcover(0)
    std::vector<QScrollBar*> m_vslope;
    std::vector<QFrame*> m_pcover;
    std::vector<QFrame*> m_picdia;

    QGroupBox* m_frame3 = nullptr;
    std::array<QRadioButton*, 11> m_option2{};
    std::array<QRadioButton*, 4> m_option3{};
    QLineEdit* m_txt1 = nullptr;
    QLineEdit* m_text5 = nullptr;
    QListWidget* m_list1 = nullptr;
    std::uint32_t m_list1Shown = ~0U; // revision of the entries List1 shows
    QGroupBox* m_frame9 = nullptr;
};

} // namespace profile::editor::gui
