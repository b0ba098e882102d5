// The workbook layout that "Set Excel" writes and "Get Excel" reads: the
// sheets "sewer" (the line table, 22 columns), "diameter" (the diameter
// table, 8 columns) and "project" (labels in column 1, values in column 2,
// option curves in columns 3 to 6). The writer and the reader both take
// their positions from these tables; neither has a layout of its own.
#pragma once

#include "model/settings.h"
#include "model/tables.h"

#include <array>
#include <cstdint>

namespace exchange {

inline constexpr const char* kSewerSheet = "sewer";
inline constexpr const char* kDiameterSheet = "diameter";
inline constexpr const char* kProjectSheet = "project";

// Rows 1 and 2 of the table sheets hold the titles; the rows from 3 the lines.
inline constexpr std::int32_t kFirstRow = 3;

// One column of "sewer", in column order from 1: the catalogue code of its
// titles (none for "Color") and the field of the line it holds.
struct SewerColumn {
    enum class Field { From, To, Status, Latral, Single, Color, Coordinate };
    std::int32_t code = 0; // 0: "Color", titled by itself
    Field field = Field::Single;
    float model::SewerLine::*single = nullptr;      // Field::Single
    double model::SewerLine::*coordinate = nullptr; // Field::Coordinate
};
extern const std::array<SewerColumn, 22> kSewerColumns;
inline constexpr const char* kColorTitle = "Color";

// One column of "diameter", in column order from 1.
struct DiameterColumn {
    std::int32_t code = 0;
    float model::DiaRow::*field = nullptr;
};
extern const std::array<DiameterColumn, 8> kDiameterColumns;

// Rows 1, 17, 20, 21, 23 and 24 of "project" stay empty, and so does column
// 1 of row 5. The last row in use:
inline constexpr std::int32_t kLastProjectRow = 36;

// One row of "project" holding a text or a number setting in column 2.
struct ProjectRow {
    std::int32_t row = 0;
    const char* label = "";
    std::string model::Settings::*text = nullptr; // else a number:
    double model::Settings::*number = nullptr;
};
extern const std::array<ProjectRow, 27> kProjectRows;

// One row of "project" holding an option (1 to 4) in column 2 and, when the
// option is 3, the four values of its curve in columns 3 to 6; otherwise
// the values `other` in columns 3 and 4 (none: columns 3 to 6 stay empty).
struct OptionRow {
    std::int32_t row = 0;
    const char* label = "";
    std::int32_t model::Settings::*option = nullptr;
    std::array<double model::Settings::*, 4> curve{};
    std::array<double model::Settings::*, 2> other{};
};
extern const std::array<OptionRow, 3> kOptionRows;
// The option value that puts the curve in columns 3 to 6.
inline constexpr std::int32_t kCurveOption = 3;

} // namespace exchange
