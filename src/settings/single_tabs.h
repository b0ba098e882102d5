// The four single-value tabs of the project window: "Title", "Criteria",
// "Storm" and "Sheet Index". Each is a list of caption-and-box rows of the
// shared frame; a tab fills its boxes from the project settings when it is
// shown and stores them back by the number rule (model::leadingNumber) when
// it is left. No widgets: the window shows the rows.
#pragma once

#include "model/settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

inline constexpr int kRows = 15; // Label2(0 .. 14) and Text2(0 .. 14)

// One row of the frame as shown: the caption Label2(k) and the box Text2(k).
struct BoxRow {
    std::string caption;
    std::string hint; // what the setting means, shown when the pointer rests on the row
    std::string text;
    bool boxVisible = false;
    bool boxEnabled = false;
};
using BoxRows = std::array<BoxRow, kRows>;

enum class SingleTab { Title, Criteria, Storm, SheetIndex };

// The caption the frame takes for a tab: "Title", "Basic Criteria",
// "Storm data " (with its blank), "Sheet Index".
[[nodiscard]] std::string_view frameCaption(SingleTab tab);
// The tab a frame caption names; none for any other caption ("Frame3").
[[nodiscard]] std::optional<SingleTab> tabOfCaption(std::string_view caption);

// Shows the tab's rows: their captions, their boxes shown and enabled and
// filled from the settings (numbers in their general form, the sheet index
// with the digits that give back the same single-precision value, so that
// showing a tab and leaving it changes no setting; texts unchanged, a typed
// peak factor as typed), each row with what its setting means (the
// "Criteria" tab's rows). Rows that only
// carry a setting ("Title" rows 3 and 5) are filled but stay hidden; every
// row the tab does not use has its box hidden and disabled and its caption
// blank, its box text kept.
void fillTab(SingleTab tab, const model::Settings& s, BoxRows& rows);

// Stores the tab's boxes into the settings, row by row: texts unchanged,
// numbers by their leading number (0 when there is none), the sheet index in
// single precision. A "Load Factor" of 0 or less stores 1, and a box read as
// exactly 0 then shows "1"; an "Area coef. :" above 1 stores 1. The peak
// factors keep their text beside its leading number.
void storeTab(SingleTab tab, BoxRows& rows, model::Settings& s);

} // namespace settings
