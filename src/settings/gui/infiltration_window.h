// The infiltration table window Form6 ("View"): 20 area ranges with their
// captions Label1(i) and the boxes B Text1(i) and C Text2(i), "Set Defult"
// (Command1), "Save Data" (Command16) and "Close" (Command20), placed in
// twips. It shows settings::InfTable; the project window's "View" writes
// rows into it, and it closes with that window without handing anything on.
// Its buttons run as commands of the window (app/gui/window_commands.h).
#pragma once

#include "settings/infiltration_table.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace model {
struct State;
}

namespace settings::gui {

class Form6 : public QWidget {
    Q_OBJECT
public:
    explicit Form6(model::State& st, QWidget* parent = nullptr);

    // The rows of a "View" written into the table, then the window shown
    // and brought to the front.
    void showView(const std::vector<ViewRow>& rows);

    std::array<QLabel*, model::kInfRanges> Label1{};
    std::array<QLineEdit*, model::kInfRanges> Text1{}; // B
    std::array<QLineEdit*, model::kInfRanges> Text2{}; // C
    QPushButton* Command1 = nullptr;                   // "Set Defult"
    QPushButton* Command16 = nullptr;                  // "Save Data"
    QPushButton* Command20 = nullptr;                  // "Close"

private:
    void build();
    void fitFont();
    void Command1_Click();
    void Command16_Click();
    void Command20_Click();
    void takeBoxes();
    void showTable();

    model::State& m_st;
    InfTable m_table = designTable();
};

} // namespace settings::gui
