// The cells of a worksheet part read into a Sheet: numbers, shared and
// inline strings, formula cells by their cached value, logical and error
// cells as their texts. Rows and cells without a reference follow the one
// before them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sheet {

class Sheet;

// Reads the cells of the worksheet part `xml` into `sheet`, with the shared
// strings `shared`. Throws sheet::Error (NotWorksheet, saying what the part
// holds) for a part that is no worksheet: empty, text, or another element
// first. Throws xml::Malformed for markup, references, numbers or string
// indexes that are not well formed.
void readSheetCells(std::string_view xml, const std::vector<std::string>& shared, Sheet& sheet);

} // namespace sheet
