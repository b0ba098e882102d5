#include "app/workbook_choice.h"

#include "exchange/messages.h"
#include "model/state.h"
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

} // namespace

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

model::Progress workbookBar(model::State& st)
{
    return model::Progress(st.panel, nullptr, st.progressInterval);
}

} // namespace app
