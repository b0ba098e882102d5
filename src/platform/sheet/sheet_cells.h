// The cells of a worksheet part read into a Sheet: numbers, shared and
// inline strings, formula cells by their cached value, logical and error
// cells as their texts. Rows and cells without a reference follow the one
// before them.
#pragma once

#include "platform/sheet/shared_strings.h"
#include "platform/sheet/xml_encoding.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

class Sheet;

// A cell that cannot be read: its name ("B3") and why (what()).
class CellFault : public std::runtime_error {
public:
    CellFault(std::string cell, const std::string& why);
    const std::string& cell() const { return m_cell; }

private:
    std::string m_cell;
};

// Reads the cells of the worksheet part `xml` into `sheet`, with the shared
// strings `shared`; `bad` the units of the part that are no character
// (xml_encoding.h). Throws sheet::Error (NotWorksheet, saying what the part
// holds) for a part that is no worksheet: empty, text, or another element
// first. Throws CellFault for a cell whose value cannot be read: a number,
// a string index or markup that is not well formed, a text holding a
// reference that is not well formed or what is no character (its own or
// the shared one it shows). Throws xml::Malformed
// for markup or references outside the cells that are not well formed, and
// for a unit that is no character outside the cells.
void readSheetCells(std::string_view xml, const SharedStrings& shared, Sheet& sheet,
                    const std::vector<xml::BadCharacter>& bad = {});

} // namespace sheet
