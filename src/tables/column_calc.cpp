#include "tables/column_calc.h"

#include "model/fixed_text.h"
#include "model/numtext.h"
#include "tables/undo_stack.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tables {

namespace {

constexpr std::int32_t kFirstData = kFixedRows;

// The new text of a cell holding `cell` under `op` with the operand text
// `operand`; none when the cell keeps its text.
std::optional<std::string> result(const std::string& op, const std::string& cell,
                                  const std::string& operand)
{
    if (op == "=")
        return operand;
    const double a = model::leadingNumber(cell);
    const double b = model::leadingNumber(operand);
    double v = 0;
    if (op == "+")
        v = a + b;
    else if (op == "--" || op == "-")
        v = a - b;
    else if (op == "*")
        v = a * b;
    else if (op == "/" && b != 0)
        v = a / b;
    else if (op == "^")
        v = std::pow(a, b);
    else
        return std::nullopt;
    if (!std::isfinite(v))
        return std::nullopt;
    return model::numText(v);
}

std::string leftTrimmed(const std::string& s)
{
    const std::size_t at = s.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : s.substr(at);
}

} // namespace

FunctionFrame mnufunction(const FLEX1& c)
{
    const GridModel& g = c.MSFlexGrid1;
    FunctionFrame f;
    f.visible = true;
    f.operands.emplace_back();
    for (std::int32_t col = kFixedCols; col < g.Cols(); ++col) {
        f.targets.push_back(g.text(0, col));
        if (col > kFixedCols)
            f.operands.push_back(g.text(0, col));
    }
    f.target = g.Col() - kFixedCols;
    return f;
}

FunctionFrame showFunctionFrame(FLEX1& c)
{
    c.txtEdit.visible = false;
    FunctionFrame f = mnufunction(c);
    MakeUndoBuffer(c, kFunctionAction);
    // Room for the results' snapshot above this one, so that it never drops
    // the oldest entry while it is replaced run by run.
    if (c.UndoStack.size() >= static_cast<std::size_t>(std::max(c.UndoLimit, 2)))
        c.UndoStack.erase(c.UndoStack.begin());
    f.depth = c.UndoStack.size();
    return f;
}

void Combo1_Change(FLEX1& c, EditContext& e, std::int32_t position)
{
    GridModel& g = c.MSFlexGrid1;
    const std::int32_t col = position + kFixedCols;
    if (position < 0 || col >= g.Cols() || g.Rows() < kFixedRows)
        return;
    moveCell(c, e, 1, col);
    g.setFarCorner(g.Rows() - 1, col);
}

FunctionEnd Command7_Click(FLEX1& c, EditContext& e, FunctionFrame& frame,
                           const FunctionChoice& choice)
{
    GridModel& g = c.MSFlexGrid1;
    const std::int32_t t = choice.target + kFixedCols;
    // A target typed that is no entry names no column: the number column is
    // never a target.
    if (choice.target < 0 || t >= g.Cols())
        return FunctionEnd::Refused;
    const std::string op = leftTrimmed(choice.op);
    const std::int32_t operandCol = choice.operand + kFixedCols;
    const bool constant = choice.operand < 1 || operandCol >= g.Cols();
    const std::int32_t rows = g.Rows();
    for (std::int32_t r = kFirstData; r < rows; ++r) {
        const std::string& operand = constant ? choice.constant : g.text(r, operandCol);
        const std::optional<std::string> text = result(op, g.text(r, t), operand);
        if (!text || *text == g.text(r, t))
            continue;
        g.setText(r, t, *text);
        storeCell(c, e, r, t, *text);
    }
    if (rows > kFirstData) {
        c.EditRow = kFirstData;
        c.EditCol = t;
        c.txtEdit.text = g.text(kFirstData, t);
        c.EditOrigText = c.txtEdit.text;
    }
    // One snapshot for all runs since the frame opened, above its own.
    if (frame.depth > 0 && c.UndoStack.size() > frame.depth)
        c.UndoStack.pop_back();
    MakeUndoBuffer(c, kFunctionAction);
    return FunctionEnd::Applied;
}

} // namespace tables
