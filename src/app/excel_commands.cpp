#include "app/excel_commands.h"

#include "cad/command_sink.h"
#include "exchange/get_excel.h"
#include "exchange/messages.h"
#include "exchange/set_excel.h"
#include "model/stages.h"
#include "model/state.h"
#include "network/net.h"
#include "platform/cad/document.h"

#include <filesystem>

namespace app {

namespace {

// Where the file dialog starts: the workbook chosen last, else a workbook
// named after the drawing beside it, else the working folder.
std::string dialogStart(const model::State& st)
{
    if (!st.run.workbook.empty())
        return st.run.workbook;
    if (st.cad.doc && !st.cad.doc->FullName().empty())
        return std::filesystem::path(st.cad.doc->FullName()).replace_extension(".xlsx").string();
    return {};
}

// The bar of a workbook command: no Esc, the command runs to its end.
model::Progress barOf(model::State& st)
{
    return model::Progress(st.panel, nullptr, st.progressInterval);
}

enum class Question { Open, Save };

// The workbook the user chooses in the open or save dialog, which starts on
// the workbook chosen last; it becomes the program's workbook. Empty when
// the dialog was cancelled.
std::string chooseWorkbook(model::State& st, Question q, const char* title)
{
    const std::string start = dialogStart(st);
    std::string file = q == Question::Save
                           ? st.dialogs->saveFile(title, exchange::kWorkbookFilter, start)
                           : st.dialogs->openFile(title, exchange::kWorkbookFilter, start);
    if (!file.empty())
        st.run.workbook = file;
    return file;
}

} // namespace

void Command49_Click(model::State& st)
{
    model::LogMsg(*st.panel, exchange::kSaveExcel);
    const std::string file = chooseWorkbook(st, Question::Save, exchange::kSetExcelTitle);
    if (file.empty()) {
        model::LogMsg(*st.panel, exchange::kNoWorkbookChosen);
        return;
    }
    cad::CommandSink out(st);
    model::Progress progress = barOf(st);
    const network::Net net = network::netOf(st, out, progress);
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
    model::Progress progress = barOf(st);
    exchange::ExcelRead read = exchange::GetExcel(file, st.tables, st.settings, out, progress);
    if (read.end != exchange::GetEnd::Read)
        return;
    exchange::takeExcel(st.tables, st.settings, st.run, std::move(read.tables));
    model::applyStage(*st.panel, model::Stage::GetExcel);
}

} // namespace app
