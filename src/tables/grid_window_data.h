// The grid window Form3 as plain data: its grid control FLEX11, the 22
// header labels Label1 above the grid (two rows of eleven), its caption and
// its size with the rule that fits the control into it. One is loaded by the
// first command that touches the window and lives until the window closes
// (model/forms.h); its Qt side is gui/grid_window.h.
#pragma once

#include "model/forms.h"
#include "tables/flex_control.h"

#include <array>
#include <memory>
#include <string>

namespace tables {

inline constexpr const char* kForm3 = "Form3";
inline constexpr std::size_t kHeaderLabels = 22;

struct Form3 : model::Form {
    FLEX1 FLEX11;
    std::array<std::string, kHeaderLabels> Label1; // a single blank until filled
    std::string Caption = kForm3;
    FormLayout layout;
};

// A new window (hidden): its control created (UserControl_Initialize, which
// may report an unreadable settings file to `out`), the window at its design
// size of 12000 x 8000 twips and the control fitted into it.
[[nodiscard]] std::unique_ptr<Form3> loadForm3(const model::Settings& settings, model::CfgData& cfg,
                                               const std::string& cfgFile, model::Sink& out);

// The window resized (Form_Resize), then the control laid out for its new
// size and its table (UserControl_Resize).
void resizeForm3(Form3& f, std::int32_t width, std::int32_t height);

} // namespace tables
