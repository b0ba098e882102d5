/*
 * Runs the workbook exchange. Each command asks for a file first and stops with a log line when
 * the dialog is cancelled; otherwise it builds a sink and a progress bar and calls its exchange
 * engine.
 */
#include "app/excel_commands.h"

#include "app/workbook_choice.h"
#include "cad/command_sink.h"
#include "exchange/get_excel.h"
#include "exchange/messages.h"
#include "exchange/set_excel.h"
#include "model/stages.h"
#include "model/state.h"
#include "network/net.h"

namespace app {

void Command49_Click(model::State& st)
{
    model::LogMsg(*st.panel, exchange::kSaveExcel);
    const std::string file = chooseWorkbook(st, Question::Save, exchange::kSetExcelTitle);
    if (file.empty()) {
        model::LogMsg(*st.panel, exchange::kNoWorkbookChosen);
        return;
    }
    cad::CommandSink out(st);
    model::Progress progress = workbookBar(st);
    network::Net net = network::netOf(st, out, progress);
    static_cast<void>(exchange::SetExcel(net, file));
}

void Command50_Click(model::State& st)
{
    const std::string file = chooseWorkbook(st, Question::Open, exchange::kGetExcelTitle);
    if (file.empty()) {
        model::LogMsg(*st.panel, exchange::kOpenExcelAndTryAgain);
        return;
    }
    cad::CommandSink out(st);
    model::Progress progress = workbookBar(st);
    exchange::ExcelRead read = exchange::GetExcel(file, st.tables, st.settings, out, progress);
    // Only a full read replaces the tables; any other ending leaves tables, settings and stage
    // untouched.
    if (read.end != exchange::GetEnd::Read)
        return;
    exchange::takeExcel(st.tables, st.settings, st.run, std::move(read.tables));
    // The lines are now tied to the current drawing, as Get Data does too.
    st.cad.linesOf = st.cad.doc;
    model::applyStage(*st.panel, model::Stage::GetExcel);
}

} // namespace app
