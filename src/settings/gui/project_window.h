// The project window Form1 ("Project"): the tab strip TabStrip1 with its
// eight tabs, the frame Frame3 of fifteen caption-and-box rows (Label2(k),
// Text2(k)) with "Pick" (Command1), the frame Frame1 of the method tabs and
// "Close" (Command8), placed in twips. It opens on the "Title" tab, filled.
// Frame1 holds the method buttons Option1(0..3), the boxes Text1(0..5) with
// their captions, "View" (Command2) and the frame Frame2 "Qmax1 option" with
// Option2(0..4). It shows the state of settings::ProjectForm and hands the
// box texts back to it before every tab click, method choice, "Pick",
// "View", "Close" and closing; closing stores every setting into the drawing
// and closes the infiltration table window that "View" opened. Every handler
// runs as a command of the window (app/gui/window_commands.h).
#pragma once

#include "settings/project_form.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace model {
struct State;
}

namespace settings::gui {

class Form6;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(model::State& st, QWidget* parent = nullptr);

    QWidget* TabStrip1 = nullptr; // the tab strip: its tabs and their page
    QTabBar* tabs = nullptr;      // the tabs of TabStrip1, positions 1 .. 8 at 0 .. 7
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, kRows> Label2{};
    std::array<QLineEdit*, kRows> Text2{};
    QPushButton* Command1 = nullptr; // "Pick"
    QPushButton* Command8 = nullptr; // "Close"
    std::array<QRadioButton*, kMethods> Option1{};
    std::array<QLineEdit*, kMethodBoxes> Text1{};
    // The captions of Text1(0 .. 5): Label1, Label3, Label4, Label5, Label6, Label7.
    std::array<QLabel*, kMethodBoxes> boxLabels{};
    QPushButton* Command2 = nullptr; // "View"
    QGroupBox* Frame2 = nullptr;     // "Qmax1 option"
    std::array<QRadioButton*, kQmaxOptions> Option2{};

    // The infiltration table window while it is open; nullptr otherwise.
    Form6* form6() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void buildMethodFrame();
    void fitFont();
    void TabStrip1_Click(int position);
    void Command1_Click();
    void Command8_Click();
    void Option1_Click(int index);
    void Command2_Click();
    // A handler of `control` run as a command (app/gui/window_commands.h).
    void run(const QObject& control, const std::function<void()>& handler);
    // The box texts as the user left them, into the form's state.
    void takeBoxes();
    // The form's state onto the widgets.
    void showForm();

    model::State& m_st;
    ProjectForm m_form;
    QButtonGroup* m_methodGroup = nullptr;
    QButtonGroup* m_qmaxGroup = nullptr;
    QPointer<Form6> m_form6;
};

} // namespace settings::gui
