// The workbook a command works on: chosen in an open or save dialog that
// starts on the workbook chosen last (the program's open workbook) or, the
// first time, beside the drawing; the choice becomes the program's workbook;
// and the bar the workbook commands show.
#pragma once

#include "model/progress.h"

#include <string>

namespace model {
struct State;
}

namespace app {

enum class Question { Open, Save };

// The file chosen; empty when the dialog was cancelled.
[[nodiscard]] std::string chooseWorkbook(model::State& st, Question q, const char* title);

// The bar of a workbook command: no Esc, the command runs to its end.
[[nodiscard]] model::Progress workbookBar(model::State& st);

} // namespace app
