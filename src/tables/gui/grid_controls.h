// The grid window's own controls above the grid: the button row (with the
// search box) and the Edit menu, as the window lays them out.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tables::gui {

// A button (or the search box) of the control's top row, in twips; every
// button is 375 high at top 0.
struct RowChild {
    std::string_view name; // the control name, "Command4" ...
    std::string_view caption;
    std::string_view tip; // tool tip, empty when none
    std::int32_t left = 0;
    std::int32_t width = 0;
};
// The top row in order: "EDIT", "Set EXCEL", "Info", "<", "T1" .. "T5", ">",
// "--", "Find", the search box Text1, "Next", "Asbuilt".
[[nodiscard]] std::span<const RowChild> buttonRow();

// An entry of the Edit menu (mnuedit); a caption "-" is a separator.
struct MenuEntry {
    std::string_view name; // "mnueditundo" ...
    std::string_view caption;
};
[[nodiscard]] std::span<const MenuEntry> editMenu();

} // namespace tables::gui
