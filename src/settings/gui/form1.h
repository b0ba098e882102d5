// The project window Form1 ("Project"): the tab strip TabStrip1 with its
// eight tabs, the frame Frame3 of fifteen caption-and-box rows (Label2(k),
// Text2(k)) with "Pick" (Command1), the frame Frame1 of the method tabs and
// "Close" (Command8), placed in twips. It shows the state of
// settings::ProjectForm and hands the box texts back to it before every tab
// click, "Pick", "Close" and closing; closing stores every setting into the
// drawing.
#pragma once

#include "settings/project_form.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace model {
struct State;
}

namespace settings::gui {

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void fitFont();
    void TabStrip1_Click(int position);
    void Command1_Click();
    void Command8_Click();
    // The box texts as the user left them, into the form's state.
    void takeBoxes();
    // The form's state onto the widgets.
    void showForm();

    model::State& m_st;
    ProjectForm m_form;
};

} // namespace settings::gui
