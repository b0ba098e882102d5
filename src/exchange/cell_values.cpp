/*
 * Turns sheet cells into text and numbers, throwing CellFailure with the sheet and the cell's name
 * when a value cannot be held. The readers share checkFinite and singleOf, so a non-finite number
 * cell or an out-of-range value fails the same way whichever reader meets it.
 */
#include "exchange/cell_values.h"

#include "exchange/messages.h"
#include "model/numtext.h"
#include "platform/sheet/cell_ref.h"

#include <cmath>
#include <limits>

namespace exchange {

namespace {

std::string where(const CellPlace& at) { return sheet::cellName(at.row, at.column); }

// A number cell holds a finite number; NaN and infinities are refused like
// a text that spells no number.
void checkFinite(const sheet::Cell& c, const CellPlace& at)
{
    if (c.kind == sheet::CellKind::Number && !std::isfinite(c.number))
        throw CellFailure(notANumber(at.sheet, where(at), textOf(c)));
}

} // namespace

bool isEmpty(const sheet::Cell& c)
{
    return c.kind == sheet::CellKind::Empty || (c.kind == sheet::CellKind::Text && c.text.empty());
}

// The final return covers a kind value outside the three handled cases.
std::string textOf(const sheet::Cell& c)
{
    switch (c.kind) {
    case sheet::CellKind::Empty: return {};
    case sheet::CellKind::Number:
        // What a cell holds that is no number is quoted as it reads.
        if (std::isnan(c.number))
            return "nan";
        if (std::isinf(c.number))
            return c.number < 0 ? "-inf" : "inf";
        return model::numText(c.number);
    case sheet::CellKind::Text: return c.text;
    }
    return {};
}

// The negated test also refuses NaN, which compares false with everything. A magnitude above the
// largest float, about 3.4e38, throws rather than becoming infinity.
float singleOf(double value, const sheet::Cell& c, const CellPlace& at)
{
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        throw CellFailure(beyondSingle(at.sheet, where(at), textOf(c)));
    return static_cast<float>(value);
}

// A number cell is read back through its text form, so it keeps only the digits textOf writes
// before being cut to float.
float leadingSingle(const sheet::Cell& c, const CellPlace& at)
{
    checkFinite(c, at);
    return singleOf(model::leadingNumber(textOf(c)), c, at);
}

double cellNumber(const sheet::Cell& c, const CellPlace& at)
{
    checkFinite(c, at);
    return c.kind == sheet::CellKind::Number ? c.number : model::leadingNumber(textOf(c));
}

// Only a number cell keeps its value as is. An empty cell or empty text gives 0, and any other
// text must parse as a number through parseNumber.
double directNumber(const sheet::Cell& c, const CellPlace& at)
{
    checkFinite(c, at);
    if (c.kind == sheet::CellKind::Number)
        return c.number;
    if (isEmpty(c))
        return 0;
    double value = 0;
    if (!model::parseNumber(c.text, value))
        throw CellFailure(notANumber(at.sheet, where(at), c.text));
    return value;
}

float directSingle(const sheet::Cell& c, const CellPlace& at)
{
    return singleOf(directNumber(c, at), c, at);
}

// Halves go to the even whole number first, so 2.5 gives 2, while 32767.5 rounds to 32768 and
// throws; the negated range test also rejects NaN.
std::int32_t directWhole16(const sheet::Cell& c, const CellPlace& at)
{
    const double value = model::roundHalfEven(directNumber(c, at));
    if (!(value >= -32768 && value <= 32767))
        throw CellFailure(beyondWholeNumber(at.sheet, where(at), textOf(c)));
    return static_cast<std::int32_t>(value);
}

} // namespace exchange
