// The import window Form7 ("Syncronize with Excel "): the frame "Syncron
// By:" with the five modes Option1(0..4), the seventeen field rows (column
// box Text5(i), check box Check1(i)), "Start import at row :" Text3, and
// "Close", "save col#", "OK". The widgets show and edit exchange::Form7;
// the buttons run the commands of app/import_commands.h.
#pragma once

#include "exchange/column_map.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace model {
struct State;
}

namespace app::gui {

class Form7 : public QWidget {
    Q_OBJECT
public:
    explicit Form7(model::State& st, QWidget* parent = nullptr);

    std::array<QRadioButton*, 5> Option1{};
    std::array<QLineEdit*, exchange::kImportFields> Text5{};
    std::array<QCheckBox*, exchange::kImportFields> Check1{};
    QLineEdit* Text3 = nullptr;
    QPushButton* Command15 = nullptr; // "Close"
    QPushButton* Command16 = nullptr; // "save col#"
    QPushButton* Command20 = nullptr; // "OK"

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    // The widgets into the window data, and back.
    void takeControls();
    void showForm();

    model::State& m_st;
};

} // namespace app::gui
