// How the cells of a workbook become values of the tables and settings: the
// emptiness of a cell, its value as text, its leading number, its value
// converted directly (a text that is no number fails), and a number setting
// read from whatever the cell holds.
#pragma once

#include "platform/sheet/cell.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace exchange {

// A cell that must hold a number and does not: a text read directly that
// spells no number, a number cell that is not finite (NaN, infinity), or a
// value beyond the range of its field (single precision, a 16-bit whole
// number). The message names the sheet and the cell.
class CellFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a cell stands, for the messages.
struct CellPlace {
    const char* sheet = "";
    std::int32_t row = 0;
    std::int32_t column = 0;
};

// No value, or the empty text (a text of blanks and every number are not
// empty).
[[nodiscard]] bool isEmpty(const sheet::Cell& c);
// The value as text: a text as it is, a number in its general form (up to
// 15 significant digits, "." as decimal point; one that is none as it
// reads, "nan", "inf" or "-inf", for the messages that quote it), empty as "".
[[nodiscard]] std::string textOf(const sheet::Cell& c);
// The leading number of the value as text ("12.5m" 12.5, "abc" and empty 0),
// at single precision. Throws CellFailure for a number cell that is not
// finite and for a value beyond single precision.
[[nodiscard]] float leadingSingle(const sheet::Cell& c, const CellPlace& at);
// A number read "as the cell holds it" (a project setting, a field of the
// import): a number as it is, a text by its leading number, empty 0. Throws
// CellFailure for a number cell that is not finite.
[[nodiscard]] double cellNumber(const sheet::Cell& c, const CellPlace& at);
// `value`, read from `c`, at single precision; throws CellFailure when it
// lies beyond it.
[[nodiscard]] float singleOf(double value, const sheet::Cell& c, const CellPlace& at);

// Direct conversions: a number as it is, empty 0, a text that spells a
// number as that number; any other text, and a number cell that is not
// finite, throw CellFailure.
[[nodiscard]] double directNumber(const sheet::Cell& c, const CellPlace& at);
[[nodiscard]] float directSingle(const sheet::Cell& c, const CellPlace& at);
// The nearest whole number (halves to the even one), which must lie within
// -32768 to 32767; throws CellFailure otherwise.
[[nodiscard]] std::int32_t directWhole16(const sheet::Cell& c, const CellPlace& at);

} // namespace exchange
