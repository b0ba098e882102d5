/*
 * Backs the import window's commands. form7 makes the window's data on first use, with the column
 * map read beside the settings file, and keeps it in st.forms; later calls return the same object
 * until Form7_Unload removes it. The panel commands show the window, "save col#" writes the map,
 * and "OK" opens the chosen workbook, builds the network and runs Syncronize on the active sheet,
 * unloading the form only when that finished.
 */
#include "app/import_commands.h"

#include "app/workbook_choice.h"
#include "cad/command_sink.h"
#include "exchange/import_form.h"
#include "exchange/messages.h"
#include "exchange/syncronize.h"
#include "model/cfg_file.h"
#include "model/numtext.h"
#include "model/stages.h"
#include "model/state.h"
#include "network/net.h"
#include "platform/sheet/errors.h"
#include "platform/sheet/workbook.h"

#include <memory>

namespace app {

namespace {

std::filesystem::path columnMapOf(const model::State& st)
{
    return exchange::columnMapFile(model::settingsFile(st));
}

void showForm7(model::State& st)
{
    // Loads the data before the window is shown, so the window finds it.
    static_cast<void>(form7(st));
    st.windows->show(exchange::kForm7);
}

} // namespace

exchange::Form7& form7(model::State& st)
{
    if (exchange::Form7* loaded = st.forms.find<exchange::Form7>(exchange::kForm7))
        return *loaded;
    auto form = std::make_unique<exchange::Form7>();
    form->map = exchange::loadColumnMap(columnMapOf(st));
    return st.forms.load(exchange::kForm7, std::move(form));
}

void Command46_Click(model::State& st)
{
    showForm7(st);
    st.run.ExcelNet = -1;
    // The stage follows the mode held in the loaded data.
    model::applyStage(*st.panel, form7(st).mode == exchange::SyncMode::Import
                                     ? model::Stage::ImportSyncronImport
                                     : model::Stage::ImportSyncronOther);
}

void Command43_Click(model::State& st) { showForm7(st); }

void Form7_Command16(model::State& st)
{
    const std::string error = exchange::saveColumnMap(columnMapOf(st), form7(st).map);
    st.dialogs->message(error.empty() ? exchange::kSaveColOk : error);
}

void Form7_Command20(model::State& st)
{
    exchange::Form7& form = form7(st);
    const std::string file = chooseWorkbook(st, Question::Open, exchange::kImportTitle);
    // An empty path means the dialog was cancelled.
    if (file.empty()) {
        st.dialogs->message(exchange::kNoActiveSheet);
        return;
    }
    exchange::tickKeys(form.map, form.mode);
    cad::CommandSink out(st);
    model::Progress progress = workbookBar(st);
    try {
        sheet::Workbook book = sheet::Workbook::open(file);
        network::Net net = network::netOf(st, out, progress);
        // The start row is read from the leading number of its text.
        const exchange::SyncRun run{form.map, form.mode, model::leadingNumber(form.startRow)};
        // Any end other than Done returns without unloading, so the window stays open with its
        // settings.
        if (exchange::Syncronize(net, book.active(), run, network::sheetOptionsOf(st))
            != exchange::SyncEnd::Done)
            return;
        // An import replaces the lines; the other modes bring values into
        // the lines the tables hold.
        if (form.mode == exchange::SyncMode::Import)
            st.cad.linesOf = st.cad.doc;
    } catch (const sheet::Error& e) {
        // An error from opening or synchronising the workbook is shown in a box, and the window
        // stays.
        out.box(e.what());
        return;
    }
    // Reached only after Syncronize returned Done.
    Form7_Unload(st);
}

void Form7_Unload(model::State& st) { static_cast<void>(st.forms.unload(exchange::kForm7)); }

} // namespace app
