/*
 * Drives in-place editing of a FLEX1 grid. placeEditor records the current cell in EditRow and
 * EditCol, keeps its trimmed text in EditOrigText and loads the editor. Moves by click or arrow go
 * through moveCell, which calls commitEdit for the recorded cell before placing the editor on the
 * new one. commitEdit stores changed text through storeCell into CellStore and, for ground-level
 * columns, copies the level into the grid cells of lines that share the manhole, found through
 * each line entity's "maa" data. tableRow maps every grid row to the table row that is stored
 * into.
 */
#include "tables/cell_edit.h"

#include "model/fixed_text.h"
#include "model/numtext.h"
#include "platform/cad/entity.h"
#include "platform/cad/errors.h"
#include "tables/cell_store.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace tables {

namespace {

constexpr std::int32_t kUpLevel = 37;   // ground level at the upstream end
constexpr std::int32_t kDownLevel = 38; // ground level at the downstream end
constexpr std::size_t kMaaDown = 2;     // "maa" item of the downstream line
// "maa" items of the lines whose downstream end is this line's upstream manhole.
constexpr std::size_t kMaaUp[] = {3, 4, 5};

// Takes the magnitude of the code at catalogue position col, so a negative code behaves like its
// positive one. A column outside the catalogue gives 0, which matches neither level code.
std::int32_t codeOf(const FLEX1& c, std::int32_t col)
{
    if (col < 0 || col >= kColumns)
        return 0;
    return std::abs(c.table[static_cast<std::size_t>(col)].Code);
}

bool dataCell(const GridModel& g, std::int32_t r, std::int32_t col)
{
    // Title rows and fixed columns are excluded. Every editor path checks this before reading or
    // writing the recorded cell.
    return r >= kFixedRows && r < g.Rows() && col >= kFixedCols && col < g.Cols();
}

// The "maa" items 0..5 of line i's entity; none when it has no live entity
// or no such data.
std::optional<std::array<double, 6>> maaOf(const model::Tables& t, std::int32_t i)
{
    if (i <= 0 || static_cast<std::size_t>(i) >= t.Ent.size())
        return std::nullopt;
    const cad::Entity& e = t.Ent[static_cast<std::size_t>(i)];
    if (e.isNull() || e.erased())
        return std::nullopt;
    try {
        const std::optional<cad::XData> maa = e.GetXData("maa");
        if (!maa)
            return std::nullopt;
        // Items the data lacks stay 0. Callers treat a value that is not positive as "no line", so
        // short data simply links nothing.
        std::array<double, 6> items{};
        for (std::size_t k = 0; k < items.size() && k < maa->size(); ++k)
            items[k] = (*maa)[k].number();
        return items;
    } catch (const cad::Error&) {
        return std::nullopt;
    }
}

// The grid row showing line `line`; 0 when none does.
std::int32_t rowOfLine(const FLEX1& c, double line)
{
    const GridModel& g = c.MSFlexGrid1;
    const auto n = static_cast<std::int32_t>(line);
    // Only a positive whole line number has a row; 3.5 or 0 gives 0.
    if (n <= 0 || n != line)
        return 0;
    // Grid row n + 1 is tried first; otherwise every data row is scanned for the line.
    if (n + 1 < g.Rows() && tableRow(c, n + 1) == n)
        return n + 1;
    for (std::int32_t r = kFixedRows; r < g.Rows(); ++r)
        if (tableRow(c, r) == n)
            return r;
    return 0;
}

void setLevel(FLEX1& c, double line, std::int32_t col, const std::string& v)
{
    // Only the grid text changes here. The CellStore level store has already written the
    // neighbours' table rows and entities.
    if (const std::int32_t r = rowOfLine(c, line); r != 0)
        c.MSFlexGrid1.setText(r, col, v);
}

// The new ground level of the edited line written into the cells of the
// lines that share the manhole.
void shareLevel(FLEX1& c, const EditContext& e, std::int32_t k)
{
    const std::int32_t col = c.EditCol;
    // The value is re-read from the catalogue Text that storeCell just filled and is reformatted
    // with numText, so neighbours show the number, not the raw typed text.
    const std::string v =
        model::numText(model::leadingNumber(c.table[static_cast<std::size_t>(k)].Text));
    const auto maa = maaOf(e.t, tableRow(c, c.EditRow));
    if (!maa)
        return;
    if (k == kUpLevel) {
        // Sharing needs the downstream-level column (38) directly right of the edited upstream
        // column; any other layout skips it.
        if (codeOf(c, col + 1) != kDownLevel || col + 1 >= c.MSFlexGrid1.Cols())
            return;
        for (const std::size_t item : kMaaUp)
            if ((*maa)[item] > 0.0)
                setLevel(c, (*maa)[item], col + 1, v);
        return;
    }
    const double down = (*maa)[kMaaDown];
    if (!(down > 0.0) || codeOf(c, col - 1) != kUpLevel || col - 1 < kFixedCols)
        return;
    setLevel(c, down, col - 1, v);
    if (const auto next = maaOf(e.t, static_cast<std::int32_t>(down)))
        for (const std::size_t item : kMaaUp)
            if ((*next)[item] > 0.0)
                setLevel(c, (*next)[item], col, v);
}

// Enter: the editor text into every data cell of the selection, each stored.
void fillSelection(FLEX1& c, EditContext& e)
{
    GridModel& g = c.MSFlexGrid1;
    // Row and RowSel (Col and ColSel) may lie either way round, so the range is ordered with min
    // and max and clipped to the data area.
    const std::int32_t top = std::max(std::min(g.Row(), g.RowSel()), kFixedRows);
    const std::int32_t bottom = std::max(g.Row(), g.RowSel());
    const std::int32_t left = std::max(std::min(g.Col(), g.ColSel()), kFixedCols);
    const std::int32_t right = std::max(g.Col(), g.ColSel());
    const std::string text = c.txtEdit.text;
    // Each cell is set and stored on its own, column by column. A failed store is discarded, and
    // the typed text stays in the cell.
    for (std::int32_t col = left; col <= right; ++col)
        for (std::int32_t r = top; r <= bottom; ++r) {
            g.setText(r, col, text);
            storeCell(c, e, r, col, text);
        }
    // A single-column fill moves one cell right, as typing across a row would. A wider selection
    // just puts the editor back on the current cell.
    if (left == right && g.Col() < g.Cols() - 1)
        moveCell(c, e, g.Row(), g.Col() + 1);
    else
        placeEditor(c);
}

// An arrow key's move: the editor text into the recorded cell, then the move.
void arrowMove(FLEX1& c, EditContext& e, std::int32_t r, std::int32_t col)
{
    GridModel& g = c.MSFlexGrid1;
    // The cell only shows the text here; the store happens in commitEdit when moveCell changes the
    // current cell.
    if (dataCell(g, c.EditRow, c.EditCol))
        g.setText(c.EditRow, c.EditCol, c.txtEdit.text);
    moveCell(c, e, r, col);
}

} // namespace

void storeCell(FLEX1& c, EditContext& e, std::int32_t r, std::int32_t col, const std::string& text)
{
    const std::int32_t k = codeOf(c, col);
    const std::int32_t row = tableRow(c, r);
    // The catalogue Text is set even for a row with no table row, so Text always holds the last
    // text passed in.
    c.table[static_cast<std::size_t>(k)].Text = fieldText(text);
    if (row != 0)
        // A store that stops keeps what it stored; the cell keeps the typed text.
        static_cast<void>(CellStore(e.t, e.cfg, k, row, c.table));
}

std::int32_t tableRow(const FLEX1& c, std::int32_t r)
{
    if (r < kFixedRows || r >= c.MSFlexGrid1.Rows())
        return 0;
    // Diameter rows map by position. Other tables use the key given to the row when it was built.
    return c.mode == TableMode::Diameter ? r - 1 : c.MSFlexGrid1.rowKey(r);
}

void placeEditor(FLEX1& c)
{
    GridModel& g = c.MSFlexGrid1;
    if (!dataCell(g, g.Row(), g.Col()))
        return;
    c.EditRow = g.Row();
    c.EditCol = g.Col();
    // The trimmed text is written back so the cell and the editor start equal. An untouched cell
    // then compares equal in commitEdit and is never stored.
    c.EditOrigText = model::trimBlanks(g.text(c.EditRow, c.EditCol));
    c.txtEdit.text = c.EditOrigText;
    g.setText(c.EditRow, c.EditCol, c.EditOrigText);
    c.txtEdit.visible = true;
}

void commitEdit(FLEX1& c, EditContext& e)
{
    GridModel& g = c.MSFlexGrid1;
    if (!dataCell(g, c.EditRow, c.EditCol) || c.txtEdit.text == c.EditOrigText)
        return;
    storeCell(c, e, c.EditRow, c.EditCol, c.txtEdit.text);
    const std::int32_t k = codeOf(c, c.EditCol);
    // When ExcelNet is nonzero, no neighbouring cells are changed.
    if ((k == kUpLevel || k == kDownLevel) && e.run.ExcelNet == 0)
        shareLevel(c, e, k);
    if (c.txtEdit.visible)
        g.setText(c.EditRow, c.EditCol, c.txtEdit.text);
}

void moveCell(FLEX1& c, EditContext& e, std::int32_t r, std::int32_t col)
{
    GridModel& g = c.MSFlexGrid1;
    // A target on a title row still commits the recorded cell; placeEditor then does nothing
    // there.
    if (r < 0 || r >= g.Rows() || col < 0 || col >= g.Cols())
        return;
    // Moving onto the cell that is already current skips the commit and only places the editor
    // again.
    if (r != g.Row() || col != g.Col()) {
        g.setCurrent(r, col);
        commitEdit(c, e);
    }
    placeEditor(c);
}

bool editorKey(FLEX1& c, EditContext& e, EditKey key, std::int32_t caret, bool ctrl)
{
    GridModel& g = c.MSFlexGrid1;
    const auto atEnd = caret >= static_cast<std::int32_t>(c.txtEdit.text.size());
    switch (key) {
    case EditKey::Enter: fillSelection(c, e); return true;
    case EditKey::Esc:
        // Esc returns false so the text box still receives the key after the text is restored.
        if (c.txtEdit.text != c.EditOrigText)
            c.txtEdit.text = c.EditOrigText;
        return false;
    case EditKey::Minus: {
        const std::int32_t k = codeOf(c, g.Col());
        // Returning true drops the "-" key. Example: with "12" in the diameter editor, "-" is
        // dropped, while an empty editor accepts it to start "-5". Codes 1 and 2 take "-"
        // anywhere.
        return k != 1 && k != 2 && !c.txtEdit.text.empty();
    }
    case EditKey::Left:
        // Left and Right leave the cell only from the text's edge or with Ctrl; otherwise they
        // just move the caret.
        if (g.Col() > kFixedCols && (caret == 0 || ctrl))
            arrowMove(c, e, g.Row(), g.Col() - 1);
        return false;
    case EditKey::Right:
        if (g.Col() < g.Cols() - 1 && (atEnd || ctrl))
            arrowMove(c, e, g.Row(), g.Col() + 1);
        return false;
    case EditKey::Up:
        if (g.Row() > kFixedRows)
            arrowMove(c, e, g.Row() - 1, g.Col());
        return false;
    case EditKey::Down:
        if (g.Row() < g.Rows() - 1)
            arrowMove(c, e, g.Row() + 1, g.Col());
        return false;
    }
    return false;
}

} // namespace tables
