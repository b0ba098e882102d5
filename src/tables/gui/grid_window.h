// The grid window Form3 on the screen: the 22 header labels Label1(0..21)
// in two rows above the grid control FLEX11, which holds the button row, the
// grid MSFlexGrid1 (a QTableView over the loaded tables::Form3, its title
// lines and row numbers fixed), the editor box txtEdit and the Edit menu
// mnuedit ("EDIT" pops it up), the sketch preview view1 (beside the grid
// in the as-built table; every click sketches the current row into it) and
// the calculator's frame Frame2. Sizes follow the layout rules of
// tables/grid_layout.h in twips. The window shows what tables::Form3 holds:
// refresh() after a command rebuilt the table. Closing it calls the closing
// handler it was made with (which stores the table back and unloads the
// data) and keeps the unloaded data until the window is deleted.
#pragma once

#include "tables/column_calc.h"
#include "tables/column_search.h"
#include "tables/edit_menu.h"
#include "tables/grid_window_data.h"
#include "tables/gui/grid_actions.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QKeyEvent;
class QLabel;
class QMouseEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace tables::gui {

class FunctionFrameWidget;
class GridViewModel;
class PreviewWidget;

class Form3Window : public QWidget {
    Q_OBJECT
public:
    // `onClose` runs when the window is closed and returns the unloaded data.
    using CloseHandler = std::function<std::unique_ptr<model::Form>()>;
    // `actions` (may be null: the grid is then shown only) outlives the window.
    Form3Window(Form3& form, CloseHandler onClose, Form3Actions* actions = nullptr,
                QWidget* parent = nullptr);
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
    PreviewWidget* view1 = nullptr;
    FunctionFrameWidget* Frame2 = nullptr;
    std::map<std::string, QWidget*, std::less<>> rowChildren; // "Command4" ... by name

    // The clipboard of Copy, Cut and Paste (the system's unless replaced).
    void setClipboard(Clipboard* clip) { m_clip = clip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The data fitted to the window's new size in twips, then the children
    // placed.
    virtual void fit(std::int32_t width, std::int32_t height);
    // The control's children placed by the layouts of the data.
    void place();
    [[nodiscard]] Form3Actions* actions() const { return m_actions; }
    // A handler started by `what` run as a command of the program (directly
    // when the window has no actions).
    void guard(const QString& what, const std::function<void()>& handler);

private:
    void build();
    void connectActions();
    // The grid's cells and the editor anew after an edit.
    void showEdit();
    bool gridMouse(QMouseEvent* e);
    bool editorKey(QKeyEvent* e);
    // An Edit menu action run with the editor's text taken in first.
    template <typename Action> void edit(Action&& action);
    // "Find" or "Next" in the current column: the hit made the current cell
    // (scrolled into view), or the message shown.
    void search(Search how);
    // The calculator's "&Ok".
    void applyFunction();
    [[nodiscard]] QRect px(const TwipBox& b) const;

    Form3* m_form;
    CloseHandler m_onClose;
    std::unique_ptr<model::Form> m_unloaded;
    GridViewModel* m_model = nullptr;
    Form3Actions* m_actions = nullptr;
    Clipboard* m_clip = nullptr;
    std::unique_ptr<Clipboard> m_systemClip;
    FunctionFrame m_frame;
};

} // namespace tables::gui
