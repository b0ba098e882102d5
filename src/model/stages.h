// The enabling of the panel's controls in stages: which controls each command
// enables or disables, in the order it makes the changes. The commands apply
// their stage at the point of their run where it belongs; the panel's state
// at creation comes from the control table (panel_layout.h).
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace model {

struct State;
class Panel;

enum class Stage {
    Start,               // "Start", after the connection, settings file and layer list
    PackageScan,         // ">>", after filling the package filter
    GetDataAll,          // "Get Data" read completes, filter "All" (any case)
    GetDataPackage,      // "Get Data" read completes, one package chosen
    GetDataReturned,     // "Get Data", after the reading returns
    Solve,               // "Solve", when the check did not end in "Error"
    Qsolve,              // "Qsolve", when it completes
    NetworkEdit,         // "Edit", "Match", "Set-lateral", "Gelv", "Elv-set", "Region", first
    ImportSyncronImport, // "Import  Syncron" with the window's import choice selected
    ImportSyncronOther,  // "Import  Syncron" with another choice
    GetExcel,            // "Get Excel", when the workbook has been read
};

struct StageChange {
    enum class Act { Enable, Disable, ChooseFirst, ShowFrame };
    Act act = Act::Enable;
    std::string_view control; // unused by ShowFrame
    int frame = 0;            // ShowFrame only
};

// The changes of a stage, in order.
std::span<const StageChange> stageChanges(Stage stage);

// Applies a stage's changes to the panel. Choosing the first entry of a list
// runs the list's choice handling when the choice changes.
void applyStage(Panel& panel, Stage stage);

// The network-edit sequence around a service: the NetworkEdit stage, the
// service, then the keyboard focus to "Start". A service that throws leaves
// the buttons disabled and the focus where it was.
std::function<void(State&)> networkEdit(std::function<void(State&)> service);

} // namespace model
