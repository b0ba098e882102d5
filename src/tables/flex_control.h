// The grid control FLEX1 as plain data: its grid, its own column catalogue,
// the table it shows (TableMode), the recorded cell of the editor box, the
// button row and the Edit menu with what the table builders hid or disabled,
// the undo stack and its layout. Creating one fills the catalogue and reads
// the table views from the settings file. The window that hosts it
// (grid_window_data.h) and its Qt side (gui/) show what it holds.
#pragma once

#include "model/cfg_file.h"
#include "model/report.h"
#include "model/settings.h"
#include "tables/catalogue.h"
#include "tables/grid_layout.h"
#include "tables/grid_model.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// Values of TableMode.
enum class TableMode : std::int32_t {
    None = 0,     // no table built yet
    Sewer = 1,    // sewer input table or a table view
    Diameter = 2, // diameter table
    Output = 3,   // main output table
    Lateral = 4,  // lateral table
    AsBuilt = 5,  // as-built view beside the sketch
};

// The editor box laid over the cell being edited.
struct EditBox {
    bool visible = false;
    std::string text;
    std::int32_t height = 285; // twips
};

// One snapshot of the grid's text.
struct UndoEntry {
    std::string GridText; // rows 1.., columns 1..: cells followed by TAB, CR after a row
    std::int32_t RowCount = 0;
    std::int32_t ColCount = 0;
    std::string ActionName;
    std::vector<std::int32_t> RowKeys; // each row's line, diameter row or path, so edits after
                                       // an undo still reach their own
};

struct FLEX1 {
    GridModel MSFlexGrid1;
    Catalogue table{}; // the control's own catalogue; Code of entries 1.. the columns shown
    TableMode mode = TableMode::None;
    std::int32_t EditRow = 0; // the recorded cell
    std::int32_t EditCol = 0;
    std::string EditOrigText; // the recorded cell's text, trimmed, when the editor was placed
    EditBox txtEdit;
    ControlLayout layout;
    // Children of the top row hidden and Edit menu entries disabled by the
    // table builders; for the rest of the control's life.
    std::set<std::string, std::less<>> hidden;
    std::set<std::string, std::less<>> disabled;
    // Empty until the first table is built; then index 0 an empty entry.
    std::vector<UndoEntry> UndoStack;
    std::int32_t UndoLimit = 0;

    [[nodiscard]] bool visible(std::string_view child) const { return !hidden.contains(child); }
    [[nodiscard]] bool enabled(std::string_view entry) const { return !disabled.contains(entry); }
};

// The design size of the control, in twips.
inline constexpr std::int32_t kControlWidth = 8415;
inline constexpr std::int32_t kControlHeight = 3615;

// A new control (UserControl_Initialize): the grid below the button row,
// the catalogue titled (SetTitles with `settings`), and, when the settings
// file `cfgFile` exists, the table views read from its records 40 to 60
// into cfg.ColViews. A missing file is no fault: nothing is read or said. An
// unreadable file is reported in a box; the views keep what they held. A
// record not usable is named in the log; its position takes the default
// views.
[[nodiscard]] FLEX1 UserControl_Initialize(const model::Settings& settings, model::CfgData& cfg,
                                           const std::string& cfgFile, model::Sink& out);

// The stack := a single empty entry (index 0).
void resetUndoStack(FLEX1& c);

} // namespace tables
