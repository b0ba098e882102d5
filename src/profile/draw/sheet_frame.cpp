/*
 * Inserts the sheet frame block and fills its attributes with the sheet reference and a summary of
 * up to six diameter rows whose manhole accumulator is positive, spread over three columns by
 * summaryColumn. Insertion and filling are each guarded alone. A skipped insertion leaves block
 * null, so nothing is filled, and a skipped error while filling stops it with the attributes set
 * so far.
 */
#include "profile/draw/sheet_frame.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "platform/cad/block.h"
#include "profile/draw/first_pass.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace profile {

namespace {

constexpr int kColumns = 3;         // diameters side by side in the frame
constexpr int kShownDiameters = 6;  // two per column
constexpr double kFrameLeft = 80;   // mm left of the insertion point
constexpr double kFrameBelow = 150; // mm under the strip's origin

std::string withoutBlanks(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// The n-th diameter of the summary (from 1) into its column.
void summaryColumn(std::vector<cad::Entity>& atts, int n, const model::DiaRow& row)
{
    // Rows 1 to 3 take columns 1 to 3, and rows 4 to 6 wrap back. For example, n = 5 gives (4 mod
    // 3) + 1 = 2, and its values are appended after " |" to what row 2 wrote there.
    const std::string column = std::to_string((n - 1) % kColumns + 1);
    const std::pair<std::string, std::string> values[] = {
        {"DIA" + column, model::singleText(row.Dia)},
        {"MH" + column, model::singleText(Acc(row, 8))},
        {"LEN" + column, model::singleText(Acc(row, 0))},
    };
    for (cad::Entity& a : atts) {
        const std::string tag = upperTrimmed(a.TagString());
        for (const auto& [wanted, value] : values)
            if (tag == wanted)
                a.setTextString(n <= kColumns ? value : a.TextString() + " |" + value);
    }
}

} // namespace

void Kadr(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    cad::Entity block;
    guard(r, [&] {
        block = r.st.cad.PSpace.InsertBlock(
            {ps.InsPt.x - kFrameLeft, 10 * ps.BaseY - kFrameBelow + ps.InsPt.y, 0}, "kadr", 1, 1, 1,
            0);
    });
    if (block.isNull())
        return;
    guard(r, [&] {
        std::vector<cad::Entity> atts = block.GetAttributes();
        const std::int32_t first = model::row(t.Links, ps.PosFrom).Order;
        for (cad::Entity& a : atts) {
            if (upperTrimmed(a.TagString()) != "DWG")
                continue;
            // SheetRef changes only when the block has a DWG attribute and otherwise keeps its
            // last value. For example, sheet number 3 with SheetBase 10 gives "DWG#13".
            ps.SheetRef = "DWG#"
                          + withoutBlanks(model::singleText(model::row(t.Calc, first).Sheet
                                                            + static_cast<float>(ps.SheetBase)));
            a.setTextString(ps.SheetRef);
        }
        int n = 0;
        for (std::int32_t i = 1; i <= t.nDia; ++i) {
            const model::DiaRow& d = model::row(t.DiaTab, i);
            if (!(Acc(d, 8) > 0))
                continue;
            // A seventh qualifying row ends the loop, so later rows are never read.
            if (++n > kShownDiameters)
                break;
            summaryColumn(atts, n, d);
        }
    });
}

} // namespace profile
