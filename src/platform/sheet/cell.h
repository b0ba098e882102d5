// The value of one cell of a sheet as the program reads and writes it: empty,
// a number or a text. A formula cell reads as its cached value, a logical
// cell as "TRUE" or "FALSE", an error cell as its text ("#DIV/0!").
#pragma once

#include <cstdint>
#include <string>

namespace sheet {

enum class CellKind : std::uint8_t { Empty, Number, Text };

struct Cell {
    CellKind kind = CellKind::Empty;
    double number = 0;
    // A number held at single precision: written as the shortest decimal
    // that reads back as that single-precision value (0.1, not 0.1000000015).
    bool single = false;
    std::string text;

    static Cell of(double x) { return {CellKind::Number, x, false, {}}; }
    static Cell ofSingle(float x) { return {CellKind::Number, x, true, {}}; }
    static Cell of(std::string s) { return {CellKind::Text, 0, false, std::move(s)}; }
};

} // namespace sheet
