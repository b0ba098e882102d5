// The output configuration window "Output config " (Form4) apart from its
// widgets: the columns of the six table views (T1 .. T5 and Custom) and the
// listing's options, edited in the program's ColViews and kept in the
// settings file (records 40 to 60) by "Apply". List1 offers the columns of
// the catalogue, List2 holds the view of the tab shown; a view is stored
// from List2 when its tab is left. No widgets: the window (gui/output_config_window.h)
// shows this state.
#pragma once

#include "model/cfg_file.h"
#include "model/settings.h"
#include "tables/catalogue.h"

#include <array>
#include <string>
#include <vector>

namespace tables {

inline constexpr int kViewTabs = 6;        // "Table1" .. "Table5", "Custom"
inline constexpr int kMaxViewColumns = 20; // entries 1 .. 20 of ColViews

// The captions of TabStrip1's tabs 1 to 6.
inline constexpr std::array<const char*, kViewTabs> kViewTabCaptions{"Table1", "Table2", "Table3",
                                                                     "Table4", "Table5", "Custom"};

struct OutputConfig {
    Catalogue catalogue;            // the window's own titles
    std::vector<std::string> List1; // the offered columns
    int List1Index = -1;            // selected entry, -1 none
    std::vector<std::string> List2; // the view of the tab shown
    int List2Index = -1;
    int tab = 1;         // the tab shown, 1 .. 6
    std::string Text1;   // "Line per Page"
    bool Check1 = false; // "5 Line-Divider"
};

// Loading: the titles (SetTitles), the offered columns 1 to 59, 68 to 72
// and 105 to 111 ("code - title1 title2"), the views read from records 40
// to 60 of `cfgFile` when it exists, the options of entry 0, and "Table1"
// listed. A file that exists but cannot be read is reported; the views then
// stay as they were. Records not usable take the default views and are
// named in the findings, for the log.
[[nodiscard]] model::CfgIo Form_Load(OutputConfig& f, model::CfgData& cfg,
                                     const model::Settings& settings, const std::string& cfgFile);

// Lists the view of tab `tab` (1 .. 6) in List2 ("code-title1title2"): the
// magnitude of each entry's code, when it is 1 to 71 or 105 to 120 (T4, a
// real: above 0 and below 72, or 105 to 120), in entry order; other codes
// leave no gap. Another tab index lists nothing.
void TabStrip1_Click(OutputConfig& f, const model::CfgData& cfg, int tab);

// Stores List2 as the view of tab `tab` (1 .. 6): the leading numbers of its
// entries that are above 0 and below 72, or 106 to 120, in list order from
// entry 1, every later entry of the view 0.
void update(const OutputConfig& f, model::CfgData& cfg, int tab);

enum class AddEnd { Added, NoneSelected, Full };
// "Add": the selected offered column appended to List2, unless List2 holds
// 20 entries (Full: "Max Item=20").
[[nodiscard]] AddEnd Command1_Click(OutputConfig& f);
// "Remove": the selected entry of List2 removed; the entry now at its place,
// or else the last, selected.
void Command2_Click(OutputConfig& f);
// "Up" and "Down": the selected entry exchanged with the one before (after)
// it and still selected; nothing at the list's ends or with none selected.
void Command3_Click(OutputConfig& f);
void Command4_Click(OutputConfig& f);
// "default": the tab's default codes written from entry 1 on (later entries
// kept; "Custom" has none), then the tab listed again.
void Command6_Click(OutputConfig& f, model::CfgData& cfg);

enum class ApplyEnd { Applied, LinesRefused, Failed };
struct ApplyResult {
    ApplyEnd end = ApplyEnd::Applied;
    std::string message; // why nothing or not all was stored
};
// "Apply", once the user has confirmed: a lines-per-page above 32767 is
// refused before anything is stored; otherwise the tab shown is stored, the
// divider and a lines-per-page above 10 go into entry 0, and entries 0 to 20
// are written as records 40 to 60 of `cfgFile` (Failed: the file's error).
[[nodiscard]] ApplyResult Command5_Click(const OutputConfig& f, model::CfgData& cfg,
                                         const std::string& cfgFile);

} // namespace tables
