/*
 * Prints a grid into a new workbook. It asks for the file, takes the header labels of the loaded
 * Form3 or single blanks, and passes them with the settings to exchange::printGrid through a
 * command sink.
 */
#include "app/print_excel.h"

#include "cad/command_sink.h"
#include "exchange/messages.h"
#include "exchange/print_grid.h"
#include "model/state.h"
#include "tables/grid_window_data.h"

namespace app {

void PrintExcel(model::State& st, const tables::GridModel& grid, std::int32_t rows,
                std::int32_t cols, const std::string& sheetName)
{
    const std::string file =
        st.dialogs->saveFile(exchange::kPrintExcelTitle, exchange::kWorkbookFilter, {});
    // An empty name means the dialog was cancelled.
    if (file.empty())
        return;
    exchange::HeaderLabels labels;
    labels.fill(" ");
    if (const auto* form = st.forms.find<tables::Form3>(tables::kForm3))
        labels = form->Label1;
    cad::CommandSink out(st);
    static_cast<void>(
        exchange::printGrid(grid, rows, cols, sheetName, labels, st.settings, file, out));
}

} // namespace app
