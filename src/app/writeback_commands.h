// "Update DWG", "Data Reset", the as-built snapshot ("Command39"), "C" and
// "Main": the line data written back into the drawing (src/capture:
// update_dwg.h, data_reset.h, asbuilt_snapshot.h, main_lines.h), run on the
// drawing of the connection with the sewer layer chosen in the panel. They
// have no error trap of their own: a drawing failure ends them at the
// command dispatch, which logs and shows it.
#pragma once

namespace model {
struct State;
}

namespace app {

// "Update DWG": the sewer lines drawn again in path order, then matched.
void Command34_Click(model::State& st);

// "Data Reset": after Yes to " Are You Sure ?" the lines' levels, line data
// (from item 2) and network address cleared; No changes nothing.
void Command32_Click(model::State& st);

// "Command39": the as-built snapshot of the line table into the lines.
void Command39_Click(model::State& st);

// "C": the lines of 400 mm or more coloured 7.
void Command36_Click(model::State& st);

// "Main": the lines of colour 7 copied to "SEWER-Main" with the load of
// their branches; nothing for a network read from a workbook (ExcelNet).
void Command41_Click(model::State& st);

} // namespace app
