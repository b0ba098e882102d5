// The infiltration table window (Form6) apart from its widgets: 20 area
// ranges, each a caption with the boxes B and C of "Infilt=B *Area + C". It
// starts from the shipped table (model::kInfDesign), takes the rows "View"
// of the project window writes, is saved as "Infiltration.txt" beside the
// settings file, and on "Close" hands its boxes to the design (InfB, InfC).
#pragma once

#include "model/infiltration_ranges.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace settings {

// One row as shown: the range caption Label1(i), the boxes Text1(i) (B) and
// Text2(i) (C).
struct InfRow {
    std::string caption;
    std::string b;
    std::string c;
};
using InfTable = std::array<InfRow, model::kInfRanges>;

// A row the project window's "View" writes: its caption and its B box.
struct ViewRow {
    int row = 0; // 0 .. 19
    std::string caption;
    std::string b;
};

// The table as the window is created and as "Set Defult" brings it back.
[[nodiscard]] InfTable designTable();

// Writes the view's rows into the table; rows outside 0 .. 19 are skipped and
// the C boxes keep their texts.
void applyView(InfTable& table, const std::vector<ViewRow>& rows);

// "Infiltration.txt" beside the settings file `cfgFile`.
[[nodiscard]] std::filesystem::path infiltrationFile(const std::string& cfgFile);

// The 20 CR LF lines of "Save Data": each box read by its leading number (0
// when there is none), B in print form with a blank after it, C from the
// next 14-character print zone on: " 1.25" ten blanks "0 ".
[[nodiscard]] std::string infiltrationText(const InfTable& table);

// "Save Data": writes the lines into `file`, replacing it (platform/files).
// An empty text on success, else "Cannot write <file>: <cause>", the old
// file then left as it was.
[[nodiscard]] std::string Command16_Click(const InfTable& table, const std::filesystem::path& file);

// "Close": every box must hold one number (model::parseNumber); then B and C
// of row i go into InfB(i) and InfC(i) in single precision and the result is
// empty. Otherwise the coefficients are left as they are and the result names
// the first row whose box holds no number.
[[nodiscard]] std::string Command20_Click(const InfTable& table,
                                          std::array<float, model::kInfRanges>& InfB,
                                          std::array<float, model::kInfRanges>& InfC);

} // namespace settings
