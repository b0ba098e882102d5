/*
 * Keeps the drawing-item editor's data in `st.cfg.Cfg`, where item 0 holds the view's style and
 * colour, items 1..16 are the data-table rows and items 17..24 are the line styles. An item's
 * `Shown == -1` decides which list it appears in: shown rows go to List4, hidden rows to List3,
 * and shown styles to List2. A click in a list stores the chosen item in `m.CfgSel` and fills the
 * Text1 boxes from it. Text1_Enter and the buttons later write the boxes back into that item,
 * recompute the row positions, write the records and redraw. Load and Save move items 0..25 to and
 * from a settings file.
 */
#include "model/numtext.h"
#include "profile/editor/editor.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace profile::editor {

namespace {

constexpr int kTableFirst = 1; // the data-table rows are items 1..16
constexpr int kTableLast = 16;
constexpr int kStyleFirst = 17; // the line styles, items 17..24
constexpr int kStyleLast = 24;
constexpr const char* kNotSettings = "Not a KULDO settings file: ";
constexpr int kLoadedItems = 26; // "Load" takes the items of records 1..26

bool isLineStyle(int item) { return item >= kStyleFirst && item <= kStyleLast; }

} // namespace

// RowY is the running total of RowH over the shown rows, taken in item order; hidden rows keep
// their old RowY. For example, shown rows of height 5 and 8 get RowY 5 and 13.
void ProfileEditor::recomputeRowY()
{
    double sum = 0;
    for (int i = kTableFirst; i <= kTableLast; ++i) {
        model::CfgItem& item = st.cfg.Cfg[static_cast<std::size_t>(i)];
        if (item.Shown == -1) {
            sum += item.RowH;
            item.RowY = shortText(sum);
        }
    }
}

// Rebuilds both table lists from scratch. Every item from 1 to 16 lands in exactly one of them, so
// the two lists together always name all sixteen rows.
void ProfileEditor::fillTableLists()
{
    c.List4 = {};
    c.List3 = {};
    for (int i = kTableFirst; i <= kTableLast; ++i) {
        const model::CfgItem& item = st.cfg.Cfg[static_cast<std::size_t>(i)];
        (item.Shown == -1 ? c.List4 : c.List3).items.push_back(item.Name.str());
    }
}

// Only shown line styles are listed, so a hidden style cannot be picked for editing.
void ProfileEditor::fillStyleList()
{
    c.List2 = {};
    for (int i = kStyleFirst; i <= kStyleLast; ++i)
        if (st.cfg.Cfg[static_cast<std::size_t>(i)].Shown == -1)
            c.List2.items.push_back(st.cfg.Cfg[static_cast<std::size_t>(i)].Name.str());
}

// Works as a toggle. When no panel is open it opens Frame1 and puts the view's colour and style
// into boxes 1 and 0. When Frame1 is open it closes it. When only Frame2 is open it does nothing.
void ProfileEditor::Command14_Click()
{
    if (!c.Frame1 && !c.Frame2) {
        c.Frame1 = true;
        c.Text1[1] = shortText(st.cfg.Cfg[0].Color);
        c.Text1[0] = st.cfg.Cfg[0].Style.str();
    } else if (c.Frame1) {
        c.Frame1 = false;
    }
}

// The colour box is always filled. A table row also fills boxes 3..9, while a line style empties
// them, because a style keeps only its colour. Picture1 shows the item's colour as an ACI colour.
void ProfileEditor::fillItemBoxes(int item, bool tableRow)
{
    const model::CfgItem& it = st.cfg.Cfg[static_cast<std::size_t>(item)];
    c.Text1[2] = shortText(it.Color);
    if (tableRow) {
        c.Text1[3] = it.Style.str();
        c.Text1[4] = shortText(it.RowH);
        c.Text1[5] = shortText(it.HSpace);
        c.Text1[6] = shortText(it.VSpace2);
        c.Text1[7] = shortText(it.DivLen);
        c.Text1[8] = shortText(it.Rotate);
        c.Text1[9] = it.TextH.str();
    } else {
        for (std::size_t b = 3; b <= 9; ++b)
            c.Text1[b].clear();
    }
    c.picture1Back = model::AciColor(model::toInt(it.Color));
}

// The last item in 1..16 whose name matches the entry wins. If none matches, `m.CfgSel` keeps its
// earlier value, and the boxes are filled only when that value is still a table row.
void ProfileEditor::List4_Click(int i)
{
    c.List4.ListIndex = i;
    ps.ProfType = 2.0;
    const std::string entry = c.List4.text();
    for (int k = kTableFirst; k <= kTableLast; ++k)
        if (st.cfg.Cfg[static_cast<std::size_t>(k)].Name.str() == entry)
            m.CfgSel = static_cast<std::int16_t>(k);
    if (m.CfgSel >= kTableFirst && m.CfgSel <= kTableLast)
        fillItemBoxes(m.CfgSel, true);
}

// Works the same way as List4_Click, but over the style items 17..24; a selection that is not a
// style leaves the boxes as they are.
void ProfileEditor::List2_Click(int i)
{
    c.List2.ListIndex = i;
    const std::string entry = c.List2.text();
    for (int k = kStyleFirst; k <= kStyleLast; ++k)
        if (st.cfg.Cfg[static_cast<std::size_t>(k)].Name.str() == entry)
            m.CfgSel = static_cast<std::int16_t>(k);
    if (isLineStyle(m.CfgSel))
        fillItemBoxes(m.CfgSel, false);
}

// Boxes 0 and 1 belong to the view and go through Apply. Every other box writes into the selected
// item, but only after the colour box parses as a number.
void ProfileEditor::Text1_Enter(int box)
{
    if (box <= 1) {
        Command30_Click();
    } else {
        // Nothing is stored before a table row or a line style is chosen.
        if (m.CfgSel < kTableFirst || m.CfgSel > kStyleLast)
            return;
        model::CfgItem& it = st.cfg.Cfg[static_cast<std::size_t>(m.CfgSel)];
        double colour = 0;
        if (!model::parseNumber(c.Text1[2], colour)) {
            st.dialogs->message("Type mismatch");
            c.Text1[2] = shortText(it.Color);
            return;
        }
        it.Color = static_cast<float>(colour);
        // A line style has only its colour in the boxes.
        if (!isLineStyle(m.CfgSel)) {
            it.Style = c.Text1[3];
            // leadingNumber takes whatever number the text starts with, so these boxes take no
            // mismatch check, unlike the colour box.
            it.RowH = static_cast<float>(model::leadingNumber(c.Text1[4]));
            it.HSpace = static_cast<float>(model::leadingNumber(c.Text1[5]));
            it.VSpace2 = static_cast<float>(model::leadingNumber(c.Text1[6]));
            it.DivLen = static_cast<float>(model::leadingNumber(c.Text1[7]));
            it.Rotate = static_cast<float>(model::leadingNumber(c.Text1[8]));
            it.TextH = c.Text1[9];
        }
        c.picture1Back = model::AciColor(model::toInt(it.Color));
    }
    recomputeRowY();
    putRecords(2, 21);
    RedrawProfile();
}

// The view's style is stored as the number text of box 0's leading number. Record 1 holds item 0,
// so it is written alone before the colours are applied.
void ProfileEditor::Command30_Click()
{
    model::CfgItem& view = st.cfg.Cfg[0];
    view.Style = model::numText(model::leadingNumber(c.Text1[0]));
    view.Color = static_cast<float>(model::leadingNumber(c.Text1[1]));
    putRecord(1);
    applyColours();
    putRecords(2, 21);
    RedrawProfile();
}

// Before records 2..21 (items 1..20) are written, any colour of zero or less becomes 3.
void ProfileEditor::Command31_Click()
{
    c.Frame1 = false;
    for (std::size_t i = 1; i <= 20; ++i)
        if (st.cfg.Cfg[i].Color <= 0)
            st.cfg.Cfg[i].Color = 3;
    putRecords(2, 21, true);
}

// The file's first 26 items replace items 0..25 of the settings, and the file becomes the window's
// settings file only when it reads without an error or a finding.
void ProfileEditor::Command32_Click()
{
    const std::string file = st.dialogs->openFile("Open", kLoadFilter, st.run.CfgFile);
    if (file.empty())
        return;
    // A file of which any record is not usable is refused whole: it would
    // become the settings file of the window.
    const model::CfgRead read = model::readCfgFile(file);
    if (!read.error.empty() || !read.findings.empty()) {
        const std::string why = !read.error.empty()
                                    ? read.error
                                    : read.findings.front().records() + ": "
                                          + read.findings.front().what;
        st.dialogs->message(kNotSettings + file + " (" + why + ")");
        return;
    }
    st.run.CfgFile = file;
    std::copy_n(read.data.Cfg.begin(), kLoadedItems, st.cfg.Cfg.begin());
    applyColours();
    // Picture1 takes the canvas colour, since no item is selected in the freshly filled lists.
    c.picture1Back = c.canvasBack;
    // The lists show the loaded items.
    fillTableLists();
    fillStyleList();
    Command7_Click();
}

void ProfileEditor::Command33_Click()
{
    const std::string file = st.dialogs->saveFile("Save As", kSaveFilter, st.run.CfgFile);
    if (file.empty())
        return;
    std::error_code ec;
    // If the existence check itself fails, `exists` returns false with `ec` set, so the file is
    // written without the overwrite question.
    if (std::filesystem::exists(file, ec) && !st.dialogs->yesNo(" Overwrite ?"))
        return;
    st.run.CfgFile = file;
    for (std::size_t i = 0; i <= 25; ++i)
        if (st.cfg.Cfg[i].Color <= 0)
            st.cfg.Cfg[i].Color = 3;
    putRecords(1, 26, true);
}

// The selected row swaps places with the row `step` away in List4. Item `a` is the first item
// named like the entry, whether shown or not, and `b` is the first shown item named like the
// target; the two whole items are swapped. For example, List4 A, B, C with C selected and step -1
// swaps the items C and B and then selects row 1.
void ProfileEditor::moveRow(int step)
{
    const int from = c.List4.ListIndex;
    const int to = from + step;
    if (from < 0 || to < 0 || to >= static_cast<int>(c.List4.items.size()))
        return;
    const std::string entry = model::trimBlanks(c.List4.text());
    const std::string target = model::trimBlanks(c.List4.items[static_cast<std::size_t>(to)]);
    int a = 0;
    int b = 0;
    for (int k = kTableFirst; k <= kTableLast; ++k) {
        const model::CfgItem& item = st.cfg.Cfg[static_cast<std::size_t>(k)];
        if (a == 0 && item.Name.trimmed() == entry)
            a = k;
        if (b == 0 && item.Shown == -1 && item.Name.trimmed() == target)
            b = k;
    }
    if (a == 0 || b == 0)
        return;
    std::swap(st.cfg.Cfg[static_cast<std::size_t>(a)], st.cfg.Cfg[static_cast<std::size_t>(b)]);
    // "Up" lays the rows out anew at once; after "Down" the drawn table keeps
    // its order until the next recomputation.
    if (step < 0)
        recomputeRowY();
    // fillTableLists resets List3 and its selection, so List3 is saved here and put back
    // afterwards; only List4 needs the new order.
    const ListControl all = c.List3;
    fillTableLists();
    c.List3 = all;
    c.List4.ListIndex = to;
    putRecords(2, 21);
    RedrawProfile();
}

void ProfileEditor::Command53_Click()
{
    ps.ProfType = 2.0;
    moveRow(-1);
}

void ProfileEditor::Command49_Click() { moveRow(1); }

// The entry moves by its trimmed name to the first matching table item. Its Shown flag changes,
// and the selection moves to its new place at the end of `to`. When no item matches, both lists
// stay as they were, but the records are still written and the profile redrawn.
void ProfileEditor::moveBetweenLists(ListControl& from, ListControl& to, std::int16_t shown)
{
    if (from.ListIndex < 0)
        return;
    const std::string entry = model::trimBlanks(from.text());
    for (int k = kTableFirst; k <= kTableLast; ++k) {
        model::CfgItem& item = st.cfg.Cfg[static_cast<std::size_t>(k)];
        if (item.Name.trimmed() != entry)
            continue;
        item.Shown = shown;
        from.items.erase(from.items.begin() + from.ListIndex);
        from.ListIndex = -1;
        to.items.push_back(item.Name.str());
        to.ListIndex = static_cast<int>(to.items.size()) - 1;
        break;
    }
    putRecords(2, 21);
    RedrawProfile();
}

void ProfileEditor::Command50_Click() { moveBetweenLists(c.List3, c.List4, -1); }

void ProfileEditor::Command51_Click() { moveBetweenLists(c.List4, c.List3, 0); }

// Puts the stored view colour and style back into boxes 1 and 0, then applies them, which throws
// away any unapplied typing in those boxes.
void ProfileEditor::Picture3_Click()
{
    c.Text1[1] = shortText(st.cfg.Cfg[0].Color);
    c.Text1[0] = st.cfg.Cfg[0].Style.str();
    Command30_Click();
}

} // namespace profile::editor
