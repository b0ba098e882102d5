/*
 * Fills the text of one table cell from the tables. CellText takes the code's magnitude, empties
 * the code's catalogue entry and its pair partner's, then picks a Cells method by code range:
 * line, diameterRow, drawingItem or path. For line codes, Cells::line offers the code to
 * hydraulic, derived and links in turn, each returning true once it has handled it, and only then
 * reads stored fields. Every value reaches an entry's Text through text or num, and num formats
 * with the column's decimals. Some cases also write into the tables: code 32 rounds the line's
 * Slope, and codes 19, 22 and 29 store the velocities they compute into Calc.
 */
#include "tables/cell_text.h"

#include "design/capacity.h"
#include "design/cost.h"
#include "design/depth_bands.h"
#include "design/hydraulics.h"
#include "design/line_params.h"
#include "design/self_clean.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "model/state.h"
#include "tables/cell_flows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace tables {

namespace {

// drawingItem refuses any k above this, so k stays within the kCfgItems entries of cfg.Cfg;
// CellText has already turned away negative rows.
constexpr std::int32_t kLastDrawingItem = model::kCfgItems - 1;
// links matches this against run.MonoSheet by exact equality, so only this value halves sheet
// numbers.
constexpr double kTwoStripSheet = 0.5; // MonoSheet of sheets with two profile strips

// The other code of the codes that one case serves.
std::int32_t pairOf(std::int32_t code)
{
    // A case that computes one of these codes writes both entries, so CellText empties the partner
    // too; 0 means the code has no partner.
    switch (code) {
    case 12: return 13;
    case 13: return 12;
    case 14: return 16;
    case 16: return 14;
    case 23: return 25;
    case 25: return 23;
    case 34: return 35;
    case 35: return 34;
    case 56: return 57;
    case 57: return 56;
    default: return 0;
    }
}

// CellText tests this before the diameter range, so 103..122 count as line columns, while 101 and
// 102 fall through to diameterRow.
bool isLineCode(std::int32_t c)
{
    return (c >= 1 && c <= 59) || (c >= 68 && c <= 71) || c == 100 || (c >= 103 && c <= 122);
}

// Each writer goes through entry(code).Text, so a Cells only changes the catalogue entries of the
// codes its cases name.
class Cells {
public:
    Cells(CellSource& src, Catalogue& table) : m_src(src), m_t(src.t), m_table(table) {}

    void text(std::int32_t code, std::string_view s) { entry(code).Text = fieldText(s); }
    void num(std::int32_t code, double v, int decimals)
    {
        text(code, model::FormatNum(v, decimals));
    }

    void line(std::int32_t code, std::int32_t i);
    void diameterRow(std::int32_t code, std::int32_t r);
    void drawingItem(std::int32_t code, std::int32_t k);
    void path(std::int32_t code, std::int32_t p);

private:
    // No bounds check here; CellText rejects codes at or above kColumns before it builds a Cells.
    ColDef& entry(std::int32_t code) { return m_table[static_cast<std::size_t>(code)]; }
    bool hydraulic(std::int32_t code, std::int32_t i);
    bool derived(std::int32_t code, std::int32_t i);
    bool links(std::int32_t code, std::int32_t i);

    // Velocity of line i at flow q with its own slope and diameter; empty
    // when the line is not evaluated at it.
    std::optional<double> velocity(std::int32_t i, double q)
    {
        const model::SewerLine& ln = model::row(m_t.Lines, i);
        return design::linepar(m_t, m_src.settings, q, i, ln.Slope, ln.Dia).velocity;
    }
    // The same, stored into `field` when computed.
    void storeVelocity(std::int32_t i, double q, float& field)
    {
        if (const std::optional<double> v = velocity(i, q))
            field = static_cast<float>(*v);
    }
    // h/D of line i at flow q by the fitted curve; empty for Q/Qf of 1 or more.
    std::optional<double> filling(std::int32_t i, double q) const
    {
        // A missing ratio counts as 0 and gives hdq(0). A NaN ratio fails the test, so it gives no
        // value. For example, 0.5 gives hdq(0.5), while 1.0 gives nothing and the callers show
        // 0.00.
        const double x = design::qfull(m_t, q, i).ratio.value_or(0.0);
        if (!(x >= 0.0 && x < 1.0))
            return std::nullopt;
        return design::hdq(x);
    }

    CellSource& m_src;
    model::Tables& m_t;
    Catalogue& m_table;
};

// Velocities, filling ratios, capacities and slopes of line i.
bool Cells::hydraulic(std::int32_t code, std::int32_t i)
{
    // Each case returns true even when its flow is 0, and the entry then stays as CellText emptied
    // it.
    model::SewerLine& ln = model::row(m_t.Lines, i);
    model::LineCalc& c = model::row(m_t.Calc, i);
    switch (code) {
    case 12:
    case 13:
        // Without a sewage flow both 12 and 13 stay empty; with one, 13 shows ln.CT next to the
        // velocity.
        if (c.Qsw > 0.0F) {
            num(12, velocity(i, c.Qsw).value_or(0.0), 2);
            num(13, ln.CT, 2);
        }
        return true;
    case 19:
        if (c.Qmax1 > 0.0F) {
            storeVelocity(i, c.Qmax1, c.Vmax1);
            num(19, filling(i, c.Qmax1).value_or(0.0), 2);
        }
        return true;
    case 22:
        if (c.Qavg2 > 0.0F) {
            storeVelocity(i, c.Qavg2, c.Vavg2);
            num(22, filling(i, c.Qavg2).value_or(0.0), 2);
        }
        return true;
    case 29:
        if (c.Qd > 0.0F) {
            storeVelocity(i, c.Qd, c.Vd);
            // The wetted angle's h/D shows only where the fitted curve has none.
            std::optional<double> h;
            // h/D from the wetted angle is (1 − cos(θ/2)) / 2; for θ = π, cos(π/2) = 0 gives 0.5.
            // A fitted value, when filling has one, replaces it.
            if (const auto theta = design::pflowat(m_t, m_src.settings, c.Qd, i).theta)
                h = (1.0 - std::cos(*theta / 2.0)) / 2.0;
            if (const auto fitted = filling(i, c.Qd))
                h = fitted;
            num(29, h.value_or(0.0), 2);
        }
        return true;
    // Unlike 29 and 34/35, this case has no Qd > 0 test, so the ratio shows even for a line
    // without design flow.
    case 30: num(30, design::qfull(m_t, c.Qd, i).ratio.value_or(0.0), 2); return true;
    case 32:
        // Showing this cell rewrites the stored slope itself, e.g. 0.004567 becomes 0.0046, so the
        // table and the data agree on 4 decimals.
        ln.Slope = static_cast<float>(model::roundTo(ln.Slope, 4));
        num(32, ln.Slope, 4);
        return true;
    case 33: {
        // The status gives its own roughness. When nWithin does not take it within 0.01..0.04, the
        // n of the diameter row that finddia finds for the line's Dia is used.
        float n = design::ownN(ln.Status.str());
        if (!design::nWithin(n, 0.01F, 0.04F))
            n = model::row(m_t.DiaTab, model::finddia(m_t, ln.Dia)).n;
        num(33, n, 3);
        return true;
    }
    case 34:
    case 35:
        if (c.Qd > 0.0F) {
            const std::optional<double> ratio = design::qfull(m_t, c.Qd, i).ratio;
            // Full-bore capacity is Qd divided by the filling ratio, e.g. 30 / 0.5 = 60. Area is
            // π·D²/4 with D in metres: 300 mm gives 0.0707, so 35 shows 60/1000/0.0707 ≈ 0.85.
            const double qf = ratio && *ratio != 0.0 ? c.Qd / *ratio : 0.0;
            const double area = std::pow(ln.Dia / 1000.0, 2) / 4.0 * model::kPi;
            num(34, qf, 2);
            num(35, area != 0.0 ? qf / 1000.0 / area : 0.0, 2);
        }
        return true;
    case 36: num(36, design::SelfClean(m_t, m_src.settings, i).slope.value_or(0.0), 4); return true;
    default: return false;
    }
}

// Peak factors, minimum, peak and inflow flows, depth bands and costs.
bool Cells::derived(std::int32_t code, std::int32_t i)
{
    const model::Settings& set = m_src.settings;
    const model::LineCalc& c = model::row(m_t.Calc, i);
    switch (code) {
    case 14:
    case 16: {
        const GroupFlows g1 = group1Flows(set, c);
        num(14, g1.peakFactor, 2);
        // The velocity at the minimum flow shows only for lines with a group-1 population;
        // otherwise it is 0.
        num(16, c.Pop1Tot > 0.0F ? velocity(i, g1.minimum).value_or(0.0) : 0.0, 2);
        return true;
    }
    case 23:
    case 25: {
        const GroupFlows g2 = group2Flows(set, c);
        num(23, g2.peakFactor, 2);
        num(25, inflow2(set, c, g2).value_or(0.0), 3);
        return true;
    }
    case 55: num(55, group1Flows(set, c).minimum, 2); return true;
    case 56:
    case 57: {
        const GroupFlows g2 = group2Flows(set, c);
        // 56 stays empty without a group-2 population, but 57 always shows the peak.
        if (c.Pop2Tot > 0.0F)
            num(56, g2.minimum, 2);
        num(57, g2.peak, 2);
        return true;
    }
    case 103:
    case 104: {
        // costPart(code − 102) picks part 1 for 103 and part 2 for 104. costError is or-ed in, so
        // once set it stays set for the whole table.
        const design::LineCost cost = design::PipeCost(m_t, set, i, design::costPart(code - 102));
        m_src.costError = m_src.costError || cost.costError;
        num(code, static_cast<double>(cost.value), 0);
        return true;
    }
    default:
        // Codes 46..53 read band[0]..band[7]; before any solve they show 0.00.
        if (code >= 46 && code <= 53) {
            const double band =
                m_src.run.Solved > 0 ? design::depthband(m_t, i).band[code - 46] : 0.0;
            num(code, band, 2);
            return true;
        }
        return false;
    }
}

// The drop, connection count, maximum drop and sheet number of line i.
bool Cells::links(std::int32_t code, std::int32_t i)
{
    const model::SewerLine& ln = model::row(m_t.Lines, i);
    const model::LineLink& link = model::row(m_t.Links, i);
    // As the tests below treat it, lineOrNone gives 0 when a link names no line.
    const std::int32_t up = model::lineOrNone(m_t, link.Up);
    switch (code) {
    case 45: {
        const std::int32_t down = model::lineOrNone(m_t, link.Down);
        // The drop into the downstream line, e.g. InvDown 10.50 − its InvUp 10.30 = 0.20; 0
        // without one.
        num(45, down > 0 ? ln.InvDown - model::row(m_t.Lines, down).InvUp : 0.0, 2);
        return true;
    }
    case 107: {
        if (up == 0) {
            text(107, "0");
            return true;
        }
        const model::LineLink& u = model::row(m_t.Links, up);
        // The count is 1 unless the upstream line has a Join2. It is 2 with Join2 and no Join3,
        // and 3 with both. A Join3 without a Join2 still shows 1.
        const bool second = model::lineOrNone(m_t, u.Join2) > 0;
        const bool third = model::lineOrNone(m_t, u.Join3) > 0;
        text(107, !second ? "1" : !third ? "2" : "3");
        return true;
    }
    case 108: {
        double drop = 0.0;
        if (up > 0) {
            const model::LineLink& u = model::row(m_t.Links, up);
            // The largest drop from the upstream line and its joins onto this line's InvUp. It
            // starts from the Up line's drop even when that is negative: InvDowns 12.0 and 12.4
            // over InvUp 11.8 give 0.60.
            drop = static_cast<double>(model::row(m_t.Lines, up).InvDown) - ln.InvUp;
            for (const std::int32_t k : {u.Join2, u.Join3})
                if (const std::int32_t j = model::lineOrNone(m_t, k); j > 0)
                    drop = std::max(drop, static_cast<double>(model::row(m_t.Lines, j).InvDown)
                                              - ln.InvUp);
        }
        num(108, drop, 2);
        return true;
    }
    case 105: {
        // A sheet index outside Sheets leaves the cell empty.
        const std::int32_t k = model::toInt(model::row(m_t.Calc, i).Sheet);
        if (k < 0 || static_cast<std::size_t>(k) >= m_t.Sheets.size())
            return true;
        std::int32_t s = model::row(m_t.Sheets, k).SheetNo;
        if (m_src.run.MonoSheet == kTwoStripSheet)
            s = (s - 1) / 2; // two strips per sheet: sheets 1 and 2 are drawing 0
        // Non-negative numbers get a leading blank, so that they line up with negative ones that
        // carry "-".
        text(105, (s >= 0 ? " " : "") + std::to_string(s));
        return true;
    }
    default: return false;
    }
}

void Cells::line(std::int32_t code, std::int32_t i)
{
    // The helpers claim disjoint codes, so this order only stops the search early; the switch
    // below serves just the stored fields.
    if (hydraulic(code, i) || derived(code, i) || links(code, i))
        return;
    const model::SewerLine& ln = model::row(m_t.Lines, i);
    const model::LineCalc& c = model::row(m_t.Calc, i);
    switch (code) {
    case 1: text(1, ln.From.str()); break;
    case 2: text(2, ln.To.str()); break;
    case 3: num(3, ln.Area1, 3); break;
    case 4: num(4, c.Area1Tot, 3); break;
    case 5: num(5, ln.Pop1, 0); break;
    case 6: num(6, c.Pop1Tot, 0); break;
    case 7: num(7, ln.Area2, 3); break;
    case 8: num(8, c.Area2Tot, 3); break;
    case 9: num(9, ln.Pop2, 0); break;
    case 10: num(10, c.Pop2Tot, 0); break;
    case 11: num(11, c.Qsw, 2); break;
    case 15: num(15, c.Qinf1, 3); break;
    case 17: num(17, c.Qmax1, 2); break;
    case 18: num(18, c.Vmax1, 2); break;
    case 20: num(20, c.Qavg2, 2); break;
    case 21: num(21, c.Vavg2, 2); break;
    case 24: num(24, c.Qinf2, 3); break;
    case 26: num(26, c.QaddTot, 2); break;
    case 27: num(27, c.Qd, 2); break;
    case 28: num(28, c.Vd, 2); break;
    case 31: num(31, ln.Dia, 0); break;
    case 37: num(37, ln.GrUp, 2); break;
    case 38: num(38, ln.GrDown, 2); break;
    case 39:
        // The ground slope: GrUp 101.0, GrDown 100.5 over Length 50 gives 0.0100. A zero length
        // gives 0 rather than a division.
        num(39, ln.Length != 0.0F ? (static_cast<double>(ln.GrUp) - ln.GrDown) / ln.Length : 0.0,
            4);
        break;
    case 40: num(40, ln.Length, 2); break;
    case 41: num(41, ln.InvUp, 2); break;
    case 42: num(42, ln.InvDown, 2); break;
    case 43: num(43, static_cast<double>(ln.GrUp) - ln.InvUp, 2); break;
    case 44: num(44, static_cast<double>(ln.GrDown) - ln.InvDown, 2); break;
    case 54: num(54, ln.Qadd, 2); break;
    case 58: num(58, ln.CoverMin, 2); break;
    case 59: text(59, ln.Status.str()); break;
    case 68: num(68, ln.X1, 3); break;
    case 69: num(69, ln.Y1, 3); break;
    case 70: num(70, ln.X2, 3); break;
    case 71: num(71, ln.Y2, 3); break;
    case 100:
    // Codes 100 and 109 both show the manhole type.
    case 109: text(code, ln.MhType.str()); break;
    case 106: text(106, ln.Latral.str()); break;
    case 110: text(110, ln.Spare10.str()); break;
    case 111: text(111, std::to_string(ln.Package)); break;
    case 112: text(112, ln.AbFrom.str()); break;
    case 113: text(113, ln.AbTo.str()); break;
    case 114: text(114, model::singleText(ln.AbGrUp)); break;
    case 115: text(115, model::singleText(ln.AbGrDown)); break;
    case 116: text(116, model::singleText(ln.AbLength)); break;
    case 117: text(117, model::singleText(ln.AbInvUp)); break;
    case 118: text(118, model::singleText(ln.AbInvDown)); break;
    case 119: text(119, model::singleText(ln.AbDia)); break;
    case 120: text(120, model::singleText(ln.AbSlope)); break;
    case 121: text(121, ln.AbLatral.str()); break;
    case 122: text(122, ln.AbMaterial.str()); break;
    default: break;
    }
}

void Cells::diameterRow(std::int32_t code, std::int32_t r)
{
    // No row above kMaxDia is read. Codes 60..67 also stop at nDia, while 101 and 102 reach every
    // row up to kMaxDia.
    if (r > model::kMaxDia || (code <= 67 && r > m_t.nDia))
        return;
    const model::DiaRow& d = model::row(m_t.DiaTab, r);
    switch (code) {
    case 60: num(60, d.Dia, 0); break;
    case 61: num(61, d.Mins, 4); break;
    case 62: num(62, d.Maxvel, 1); break;
    case 63: num(63, d.HdMax, 2); break;
    case 64: num(64, d.n, 3); break;
    case 65: num(65, d.Pipeprice, 0); break;
    case 66: num(66, d.PipeCons, 0); break;
    case 67: num(67, d.MhCons, 0); break;
    case 101: num(101, d.BaseDepth, 2); break;
    case 102: num(102, d.CostFactor, 2); break;
    default: break;
    }
}

void Cells::drawingItem(std::int32_t code, std::int32_t k)
{
    if (k > kLastDrawingItem)
        return;
    const model::CfgItem& item = m_src.cfg.Cfg[static_cast<std::size_t>(k)];
    switch (code) {
    case 79: text(79, item.Name.str()); break;
    case 80: text(80, item.Shown != 0 ? "True" : "False"); break;
    case 81: text(81, item.Style.str()); break;
    case 82: text(82, model::singleText(item.Color)); break;
    case 83: text(83, item.RowY.str()); break;
    case 84: text(84, item.HPos); break;
    case 85: num(85, item.VSpace, 2); break;
    case 86: num(86, item.DivLen, 2); break;
    case 87: num(87, item.Rotate, 0); break;
    default: break;
    }
}

void Cells::path(std::int32_t code, std::int32_t p)
{
    // A path index past the table leaves the cell empty.
    if (static_cast<std::size_t>(p) >= m_t.Path.size())
        return;
    const model::PathRow& row = model::row(m_t.Path, p);
    // Column 1 of a path row names its first line and column 2 its last; a value that names no
    // line becomes 0.
    const std::int32_t first = model::lineOrNone(m_t, model::toInt(row[1]));
    const std::int32_t last = model::lineOrNone(m_t, model::toInt(row[2]));
    // Codes 88, 89, 91, 92 and 93 read the first line; 90 and 94..99 read the last.
    const std::int32_t i = code <= 93 && code != 90 ? first : last;
    if (i == 0)
        return;
    const model::SewerLine& ln = model::row(m_t.Lines, i);
    const model::LineCalc& c = model::row(m_t.Calc, i);
    switch (code) {
    case 88: text(88, ln.Latral.str()); break;
    case 89: text(89, ln.From.str()); break;
    case 90: text(90, ln.To.str()); break;
    case 91: num(91, c.Chainage, 0); break;
    case 92: num(92, ln.GrUp, 2); break;
    case 93: num(93, ln.InvUp, 2); break;
    case 94: num(94, ln.GrDown, 2); break;
    case 95: num(95, ln.InvDown, 2); break;
    case 96: num(96, c.Area2Tot, 3); break;
    case 97: num(97, c.Pop2Tot, 2); break;
    case 98: num(98, c.Qd, 2); break;
    case 99: num(99, ln.Dia, 0); break;
    default: break;
    }
}

} // namespace

// Binds references to the state's tables, settings, run state and drawing items, with costError
// starting false.
CellSource cellsOf(model::State& st) { return {st.tables, st.settings, st.run, st.cfg}; }

void CellText(CellSource& src, std::int32_t code, std::int32_t row, Catalogue& table)
{
    // A negative code is served like its positive one.
    code = std::abs(code);
    if (code >= kColumns)
        return;
    // The entries are emptied before the row is checked, so a row outside its table still yields
    // an empty cell.
    table[static_cast<std::size_t>(code)].Text.clear();
    if (const std::int32_t other = pairOf(code); other > 0)
        table[static_cast<std::size_t>(other)].Text.clear();
    if (row < 0)
        return;
    Cells cells(src, table);
    // A line code for a row that isLine rejects leaves the cell empty.
    if (isLineCode(code)) {
        if (model::isLine(src.t, row))
            cells.line(code, row);
    } else if ((code >= 60 && code <= 67) || code == 101 || code == 102) {
        cells.diameterRow(code, row);
    } else if (code >= 79 && code <= 87) {
        cells.drawingItem(code, row);
    } else if (code >= 88 && code <= 99) {
        cells.path(code, row);
    }
}

} // namespace tables
