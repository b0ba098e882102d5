// The texts the project window and the infiltration table show in their
// message boxes.
#pragma once

#include <string>
#include <string_view>

namespace settings {

inline constexpr const char* kSaveDataOk = "Save data to Infiltration.txt ok...";
inline constexpr const char* kViewStepZero =
    "View: the step (Area2 - Area1) / 15 is 0 when rounded; give Area2 at least 8 more than "
    "Area1.";
inline constexpr const char* kViewAreasReversed = "View: Area2 is below Area1.";

// A box of the infiltration table that holds no number: its row and text.
[[nodiscard]] std::string notANumber(std::string_view range, std::string_view column,
                                     std::string_view text);

} // namespace settings
