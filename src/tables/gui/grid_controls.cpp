// Grid controls (buttonRow, editMenu): the grid window's button row and Edit
// menu as the window lays them out.
#include "tables/gui/grid_controls.h"

namespace tables::gui {

namespace {

// Each entry is name, caption, tool tip, left and width in twips, in left-to-right order. "Text1"
// is the search box, which build() creates as a line edit instead of a button. Example: "Set
// EXCEL" spans 720..1695, and "Info" starts at 1800.
constexpr RowChild kButtonRow[] = {
    {"Command4", "EDIT", "", 0, 735},
    {"Command1", "Set EXCEL", "", 720, 975},
    {"Command2", "Info", "", 1800, 615},
    {"Command13", "<", "Main Table", 2520, 255},
    {"Command3", "T1", "", 2760, 375},
    {"Command12", "T2", "", 3120, 375},
    {"Command6", "T3", "", 3480, 375},
    {"Command9", "T4", "", 3840, 375},
    {"Command11", "T5", "", 4200, 375},
    {"Command15", ">", "Custom Table", 4560, 255},
    {"Command14", "--", "", 5160, 255},
    {"Command10", "Find", "", 5520, 615},
    {"Text1", "", "", 6120, 735},
    {"Command5", "Next", "", 6840, 615},
    {"Command16", "Asbuilt", "", 7560, 615},
};

// The order here is the menu order. Each "-" becomes a separator in build(), and its name is still
// set on the separator.
constexpr MenuEntry kEditMenu[] = {
    {"mnueditundo", "Undo"},        {"mnueditbar0", "-"},      {"mnueditcut", "Cut"},
    {"mnueditcopy", "Copy"},        {"mnueditpaste", "Paste"}, {"mnueditdelete", "Delete"},
    {"mnufun", "Function"},         {"mnueditbar1", "-"},      {"mnueditinsertrow", "InsertRow"},
    {"mnueditdelrow", "RemoveRow"},
};

} // namespace

// Both spans view static arrays, so they stay valid for the whole program run.
std::span<const RowChild> buttonRow() { return kButtonRow; }

std::span<const MenuEntry> editMenu() { return kEditMenu; }

} // namespace tables::gui
