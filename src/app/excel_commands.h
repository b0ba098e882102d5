// "Set Excel" and "Get Excel": the workbook exchange of src/exchange run
// from the panel. Each asks for the workbook file in a file dialog that
// starts on the workbook chosen last (the program's open workbook) or, the
// first time, beside the drawing; each reads the file afresh.
#pragma once

namespace model {
struct State;
}

namespace app {

// "Set Excel": logs "Save Excel", asks where to save (a file not there yet
// becomes a new workbook) and writes the three sheets into it; a cancelled
// dialog is logged and nothing is written.
void Command49_Click(model::State& st);

// "Get Excel": asks for the workbook to read; a cancelled dialog logs
// " Open Excel file and Try again ". When all three sheets were read, the
// tables and settings are taken, ExcelNet is set and the panel enters the
// "Get Excel" stage; otherwise nothing changes.
void Command50_Click(model::State& st);

} // namespace app
