// The seventeen field rows of the import window: the sheet column each field
// of a line is read from and whether it is taken, their design defaults, the
// key fields a synchronise mode ticks, and the column map file "import.col"
// that keeps them between sessions (one signed column per line, negative
// when the row is not ticked).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace exchange {

inline constexpr int kImportFields = 17;

// One field row: the text of its column box and its tick.
struct ImportField {
    std::string column;
    bool ticked = false;
};
using ColumnMap = std::array<ImportField, kImportFields>;

// The rows of the map by field.
enum ImportRow : int {
    kFrom,
    kTo,
    kGrUp,
    kGrDown,
    kLength,
    kInvUp,
    kInvDown,
    kDia,
    kSlope,
    kArea1,
    kPop1,
    kArea2,
    kPop2,
    kX1,
    kY1,
    kX2,
    kY2,
};

// The captions of the rows, top to bottom (" From" ... "Y2").
extern const std::array<const char*, kImportFields> kFieldCaptions;

// How "OK" runs: a synchronise mode (matching lines by names or points) or
// the import of a new network.
enum class SyncMode { From = 0, FromTo = 1, X1Y1 = 2, X1Y1X2Y2 = 3, Import = 4 };

// Columns 1 to 13 and 19 to 22; rows 0 to 8 ticked, 9 to 16 not.
[[nodiscard]] ColumnMap designColumnMap();
// The column number of a row: the number its box text begins with (0 none).
[[nodiscard]] double columnOf(const ImportField& f);
// Ticks the key fields of `mode`: From; From and To; X1, Y1; X1 to Y2.
void tickKeys(ColumnMap& map, SyncMode mode);

// The file's text: per row its column number, negated when not ticked, as
// " 5" / "-12" (a fraction only when not whole), one blank, padded with
// blanks to 14 characters (a longer one to the next multiple of 14), CR LF.
[[nodiscard]] std::string columnMapText(const ColumnMap& map);
// Applies the file's text over `map`: line k sets row k's column box to the
// plain digits of the line's leading number's absolute value and unticks
// the row when that number is negative; a positive number ticks the row
// and zero leaves the tick as it is. Text after the number is ignored,
// fewer lines set fewer rows, lines after the 17th are not read.
void applyColumnMap(ColumnMap& map, const std::string& text);

// "import.col" in the folder of the settings file `cfgFile`.
[[nodiscard]] std::filesystem::path columnMapFile(const std::filesystem::path& cfgFile);
// The design defaults with the file applied over them (a missing or
// unreadable file leaves the defaults).
[[nodiscard]] ColumnMap loadColumnMap(const std::filesystem::path& file);
// Replaces the file (platform/files); "Cannot write <file>: <cause>" when it
// cannot, the old file then left as it was, else empty.
[[nodiscard]] std::string saveColumnMap(const std::filesystem::path& file, const ColumnMap& map);

} // namespace exchange
