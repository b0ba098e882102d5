// The output configuration window Form4 ("Output config "): the tab strip
// TabStrip1 of the six views, the offered columns List1 and the view's
// columns List2, "Add", "Remove", "Up", "Down", "default", "Apply", the
// "5 Line-Divider" box Check1 and "Line per Page" Text1. It shows the state
// of tables::OutputConfig; the view of a tab is stored when the tab is left,
// and "Apply" keeps all views in the settings file after " Are You Sure ?".
// Its tabs and buttons run as commands of the window
// (app/gui/window_commands.h).
#pragma once

#include "tables/output_config.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;

namespace model {
struct State;
}

namespace tables::gui {

class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(model::State& st, QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr; // tabs 1 .. 6 at 0 .. 5
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* Command1 = nullptr; // "Add"
    QPushButton* Command2 = nullptr; // "Remove"
    QPushButton* Command3 = nullptr; // "Up"
    QPushButton* Command4 = nullptr; // "Down"
    QPushButton* Command6 = nullptr; // "default"
    QPushButton* Command5 = nullptr; // "Apply"
    QCheckBox* Check1 = nullptr;     // "5 Line-Divider"
    QLineEdit* Text1 = nullptr;      // lines per page
    QLabel* Label1 = nullptr;        // "Line per Page"

private:
    void build();
    void TabStrip1_Click(int index);
    void Command1_Click();
    void Command5_Click();
    // The list selections and the option boxes into the state.
    void takeControls();
    // The state onto the widgets.
    void showConfig();
    // A list operation on the state, then the lists shown.
    template <typename Op> void listOp(Op op);

    model::State& m_st;
    OutputConfig m_config;
};

} // namespace tables::gui
