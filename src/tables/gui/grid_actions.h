// What the grid window asks of the program: the tables an edit stores into,
// and the actions that need the drawing, the panel or another window
// (InsertRow's store-back, the table views, the main output table, the
// output configuration, the as-built table, the workbook and the message
// boxes of the grid's tools), and the command boundary its handlers run
// in. The program implements it; tests may too.
#pragma once

#include "tables/cell_edit.h"
#include "tables/table_views.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace tables::gui {

class Form3Actions {
public:
    virtual ~Form3Actions() = default;
    [[nodiscard]] virtual EditContext editContext() = 0;
    // InsertRow on the current row, stored back with the program's reports.
    virtual void insertRow() = 0;
    virtual void view(View view) = 0;
    // "<": the main output table with its files.
    virtual void mainTable() = 0;
    // "--": the output configuration window.
    virtual void outputConfig() = 0;
    // "Asbuilt": the as-built table built into the window's control `c`.
    virtual void asBuilt(FLEX1& c) = 0;
    // "Set EXCEL": the grid printed into a new workbook.
    virtual void printExcel(const GridModel& grid) = 0;
    // A message box of "Find", "Next" or "Info" (the program's title).
    virtual void message(const std::string& text) = 0;
    // A handler of `window` run as a command of the program, named by the
    // window's title and `what` started it (app/gui/window_commands.h).
    virtual void run(const QWidget& window, const QString& what,
                     const std::function<void()>& handler) = 0;
};

} // namespace tables::gui
