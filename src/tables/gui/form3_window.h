// The grid window Form3 on the screen: the 22 header labels Label1(0..21)
// in two rows above the grid control FLEX11, which holds the button row, the
// grid MSFlexGrid1 (a QTableView over the loaded tables::Form3, its title
// lines and row numbers fixed), the editor box txtEdit and the Edit menu
// mnuedit ("EDIT" pops it up). Sizes follow the layout rules of
// tables/grid_layout.h in twips. The window shows what tables::Form3 holds:
// refresh() after a command rebuilt the table. Closing it calls the closing
// handler it was made with (which stores the table back and unloads the
// data) and keeps the unloaded data until the window is deleted.
#pragma once

#include "tables/form3.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace tables::gui {

class GridViewModel;

class Form3Window : public QWidget {
    Q_OBJECT
public:
    // `onClose` runs when the window is closed and returns the unloaded data.
    using CloseHandler = std::function<std::unique_ptr<model::Form>()>;
    Form3Window(Form3& form, CloseHandler onClose, QWidget* parent = nullptr);
    ~Form3Window() override;

    // The labels, buttons, menu entries, editor box and grid anew from the
    // data (a table was built into it).
    void refresh();
    // The data the window shows (unloaded once the window was closed).
    [[nodiscard]] const Form3* form() const { return m_form; }

    std::array<QLabel*, kHeaderLabels> Label1{};
    QWidget* FLEX11 = nullptr;
    QTableView* MSFlexGrid1 = nullptr;
    QLineEdit* txtEdit = nullptr;
    QMenu* mnuedit = nullptr;
    std::map<std::string, QWidget*, std::less<>> rowChildren; // "Command4" ... by name

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    // The control's children placed by the layouts of the data.
    void place();
    [[nodiscard]] QRect px(const TwipBox& b) const;

    Form3* m_form;
    CloseHandler m_onClose;
    std::unique_ptr<model::Form> m_unloaded;
    GridViewModel* m_model = nullptr;
};

} // namespace tables::gui
