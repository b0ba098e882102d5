// The column calculator of the Edit menu's "Function": every data cell of a
// target column set from an operator (" =", " +", " --", " *", " /", " ^")
// and an operand (another column or a typed constant), each changed cell
// stored through CellStore into the tables and the drawing. Opening it takes
// an undo snapshot "Function"; the results of its runs share one snapshot
// above it, so that Undo returns the grid to where it stood when opened.
#pragma once

#include "tables/cell_edit.h"
#include "tables/flex_control.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

inline constexpr std::array<const char*, 6> kOperators{" =", " +", " --", " *", " /", " ^"};
inline constexpr const char* kFunctionAction = "Function";

// The frame "Function" (Frame2) as its lists were filled.
struct FunctionFrame {
    bool visible = false;
    std::vector<std::string> targets;  // Combo1: row 0 of grid columns 1..Cols-1
    std::vector<std::string> operands; // Combo2: an empty entry, then columns 2..Cols-1
    std::int32_t target = -1;          // Combo1's position when filled: the current column - 1
    // The undo stack's size after the snapshot of the opening: an entry
    // above it is the results' snapshot (0: opened without a snapshot).
    std::size_t depth = 0;
};

// mnufunction: the frame's lists filled for the table shown and the frame
// visible; the target the current column.
[[nodiscard]] FunctionFrame mnufunction(const FLEX1& c);

// showFunctionFrame (the Edit menu's "Function"): the editor box hidden,
// mnufunction, and a snapshot "Function" of the grid on the undo stack.
[[nodiscard]] FunctionFrame showFunctionFrame(FLEX1& c);

// Combo1_Change: the target column at list position `position` marked in
// the grid (rows 1 to the last); the recorded cell committed on the way.
void Combo1_Change(FLEX1& c, EditContext& e, std::int32_t position);

// The choice in the frame when "&Ok" is pressed.
struct FunctionChoice {
    std::int32_t target = -1; // Combo1's position; -1 for a text that is no entry
    std::int32_t operand = 0; // Combo2's position; below 1 the typed constant
    std::string constant;     // Combo2's text
    std::string op;           // Combo3's text
};

enum class FunctionEnd {
    Applied, // every data row computed; the rows it changed stored
    Refused, // the target is no column of the list: nothing done
};

// Command7_Click ("&Ok"): for each data row, a := the target cell's leading
// number, b := the operand's (the operand cell's text, or the constant);
// "=" puts the operand text, "+", "-" or "--", "*", "/", "^" the result as
// plain number text (15 digits); a division by 0, a power or result without
// a finite value and an unknown operator leave the cell. Only the cells
// whose text changed are stored. Then the recorded cell is (2, target) with
// the editor box taking its text, and the grid's state is the snapshot
// above the one "Function" took when opened.
[[nodiscard]] FunctionEnd Command7_Click(FLEX1& c, EditContext& e, FunctionFrame& frame,
                                         const FunctionChoice& choice);

} // namespace tables
