// The program's secondary windows as the commands show them (model::Windows):
// each is made when a command first shows it, deletes itself when it is
// closed (its own closing stores what it has to), and is made afresh by the
// next command that shows it. "Form1" is the project window, "Form2" the
// profile window: showing it lays out its canvas and cuts its sheets anew
// (Resize1, ff); a profile window whose start-up failed is closed at once.
// "Form3" is the grid window (it shows the grid window's data the commands
// loaded, and its closing runs app::Form3_Unload), "Form4" the output
// configuration, "Form5" the as-built window (made once and kept; it shows
// the as-built window's data and builds its table again at each resize),
// "Form7" the import window.
#pragma once

#include "model/windows.h"

#include <QPointer>

#include <memory>

namespace model {
struct State;
}

namespace settings::gui {
class Form1;
}

namespace profile::editor::gui {
class Form2;
}

namespace tables::gui {
class Form3Window;
class Form4;
class Form5Window;
} // namespace tables::gui

namespace app::gui {

class Form7;

class ProgramWindows : public model::Windows {
public:
    explicit ProgramWindows(model::State& st);
    ~ProgramWindows() override;
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Shows the window modeless and brings it to the front; a name the
    // program has no window of throws std::invalid_argument. A window that
    // is open shows its new content.
    void show(const std::string& form) override;

    // The project window while it is open; nullptr otherwise.
    settings::gui::Form1* form1() const;
    // The profile window while it is open; nullptr otherwise.
    profile::editor::gui::Form2* form2() const;
    // The grid window while it is open; nullptr otherwise.
    tables::gui::Form3Window* form3() const;
    // The output configuration window while it is open; nullptr otherwise.
    tables::gui::Form4* form4() const;
    // The as-built window once made; nullptr before.
    tables::gui::Form5Window* form5() const;
    // The import window while it is open; nullptr otherwise.
    Form7* form7() const;

private:
    void showProfile();
    void showForm3();
    void showForm5();
    class GridActions;

    model::State& m_st;
    QPointer<settings::gui::Form1> m_form1;
    QPointer<profile::editor::gui::Form2> m_form2;
    QPointer<tables::gui::Form3Window> m_form3;
    QPointer<tables::gui::Form4> m_form4;
    QPointer<tables::gui::Form5Window> m_form5;
    QPointer<Form7> m_form7;
    std::unique_ptr<GridActions> m_gridActions;
    std::unique_ptr<GridActions> m_asBuiltActions;
};

} // namespace app::gui
