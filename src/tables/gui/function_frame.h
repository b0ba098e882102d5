// The frame "Function" (Frame2) of the grid window: the target column
// Combo1, the operand Combo2 (an empty entry for a typed constant, then the
// columns from the second on) and the operator Combo3, each a list in which
// a text can also be typed, with "&Ok" (Command7) and "&Cancel" (Command8).
// It shows the lists of tables::FunctionFrame and hands back the choice.
#pragma once

#include "tables/column_calc.h"

#include <QGroupBox>

class QComboBox;
class QPushButton;

namespace tables::gui {

class FunctionFrameWidget : public QGroupBox {
    Q_OBJECT
public:
    explicit FunctionFrameWidget(QWidget* parent = nullptr);

    // The lists filled from `frame`, the target at its position, the
    // operand the empty entry, the operator " ="; the frame shown.
    void open(const FunctionFrame& frame);
    // The choice as it stands: a typed target that is no entry gives -1.
    [[nodiscard]] FunctionChoice choice() const;

    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;

signals:
    // A target chosen from the list (Combo1_Change, Combo1_Click).
    void targetChanged(int position);
    void ok();
};

} // namespace tables::gui
