// The column catalogue: the 131 numbered columns (codes 0..130) that name
// every value a table can show, each with two title lines and a cell text.
// Grid tables, views, the printed listing and the spreadsheet export list
// their columns as codes and take the titles from here; each user owns its
// own table. Cell texts come from cell_text.h.
#pragma once

#include "model/settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tables {

inline constexpr std::int32_t kColumns = 131;  // codes 0..130
inline constexpr std::size_t kFieldChars = 25; // characters of a title or cell text

// One column of a catalogue table. Entry c of a table holds the titles and
// the cell text of code c; the Code fields of entries 1, 2 ... list the codes
// of the table being built, position by position (a code may be negative;
// users take its magnitude).
struct ColDef {
    std::int32_t Code = 0;
    // Fixed texts of 25 characters once assigned (fieldText), empty before.
    std::string Title1; // the quantity
    std::string Title2; // its unit, the line end, own or accumulated
    std::string Text;   // the cell text of the row last asked for
};

using Catalogue = std::array<ColDef, kColumns>;

// A text as a title or cell field holds it: left-aligned in 25 characters,
// cut or padded with blanks.
[[nodiscard]] std::string fieldText(std::string_view text);

// Assigns Title1 and Title2 of every titled code (all but 0, 72..78 and
// 123..130). Code 5 reads "Den sity1" when Pop1Option is 1, code 9
// "Density2 " when Pop2Option is 1. No Code or Text field changes.
void SetTitles(Catalogue& table, const model::Settings& settings);

} // namespace tables
