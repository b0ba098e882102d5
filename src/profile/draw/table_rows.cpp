#include "profile/draw/table_rows.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "network/path_table.h"
#include "profile/draw/items.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/primitives.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

namespace profile {

namespace {

constexpr std::size_t kTableRows = 16;
constexpr std::size_t kDividerItem = 23;
constexpr float kDropStep = 0.02F;   // m: a drop beyond it
constexpr float kSecondStep = 0.05F; // m: a second DEPTH and COVER beyond it

enum class Kind {
    None,
    GrSlope,
    Cover,
    Depth,
    Ground,
    Invert,
    Distance,
    Km,
    Diameter,
    Slope,
    Manhole,
    Lateral,
    Drop,
    QDesign,
    VDesign,
    QMax1,
    VMax1,
};

Kind kindOf(const model::CfgItem& item)
{
    std::string name = item.Name.trimmed();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"GR.SLOPE", Kind::GrSlope},
        {"COVER", Kind::Cover},
        {"DEPTH", Kind::Depth},
        {"GROUND.ELEVATION", Kind::Ground},
        {"INVERT.ELEVATION", Kind::Invert},
        {"DISTANCE", Kind::Distance},
        {"KM", Kind::Km},
        {"DIAMETER", Kind::Diameter},
        {"SLOPE", Kind::Slope},
        {"STAITION/MANHOLE", Kind::Manhole},
        {"LATERAL", Kind::Lateral},
        {"DROP", Kind::Drop},
        {"QDESIGN", Kind::QDesign},
        {"VDESIGN", Kind::VDesign},
        {"QMAX1", Kind::QMax1},
        {"VMAX1", Kind::VMax1},
    };
    for (const auto& [text, kind] : kKinds)
        if (name == text)
            return kind;
    return Kind::None;
}

double len(const std::string& s) { return static_cast<double>(s.size()); }

// The rows of a pipe's values; the other kinds hold values of a manhole.
bool ofTheSpan(Kind kind)
{
    return kind == Kind::GrSlope || kind == Kind::Distance || kind == Kind::Diameter
           || kind == Kind::Slope || kind == Kind::Lateral || kind == Kind::QDesign
           || kind == Kind::VDesign || kind == Kind::QMax1 || kind == Kind::VMax1;
}

// Whether the row's HPos asks for its cells in the middle of the span: an
// "M" anywhere, in either case.
bool placedMid(const model::CfgItem& item)
{
    return item.HPos.find_first_of("Mm") != std::string::npos;
}

// The offset of the rows whose text may be set back by its length.
double lengthOffset(const model::CfgItem& item, double offset)
{
    return item.VSpace == 1 ? offset : 0;
}

// Runs TableCell for each shown item of a known kind, with the cells that
// `cells` gives for it (the first, then the second of a manhole's row).
template <typename Cells> void eachRow(Run& r, double x, Cells cells)
{
    ProfileState& ps = r.ps;
    for (std::size_t i = 1; i <= kTableRows; ++i) {
        const model::CfgItem& item = r.st.cfg.Cfg[i];
        const Kind kind = kindOf(item);
        if (kind == Kind::None || !isShown(item))
            continue;
        int n = 0;
        // `leaving`: the value takes the block's tag of the second value
        // wherever it stands
        cells(kind, item, [&](const std::string& text, double dx, bool leaving = false) {
            ps.CellX = x;
            ps.CellDX = dx;
            ps.CellItem = static_cast<double>(i);
            ps.CellText = text;
            TableCell(r, ofTheSpan(kind) ? CellOf::Span : CellOf::Manhole, ++n == 2 || leaving);
        });
    }
}

// A value of the pipe centred on the middle of its span (its row's HPos
// "M" puts the cell there).
template <typename Cell>
void centredCell(Cell cell, const model::CfgItem& item, const std::string& text)
{
    cell(text, -textLength(text, model::leadingNumber(item.TextH.str())) / 2);
}

// A KM or DROP cell, set back by its length when the item asks for it.
template <typename Cell>
void stationCell(Cell cell, const model::CfgItem& item, const std::string& text, double h)
{
    cell(text, lengthOffset(item, -h * len(text) / 3.8));
}

// The DROP cell of a manhole where there is a drop (manholeDrop); none, not
// even its divider, where there is not.
template <typename Cell>
void dropCell(Cell cell, const model::CfgItem& item, const std::string& drop, double h)
{
    if (!drop.empty())
        stationCell(cell, item, drop, h);
}

// The cells of a DEPTH or COVER row at a manhole: ground - invert (less the
// diameter for COVER) and, where the other pipe there lies more than 0.05 m
// off (`apart`), ground - its invert `other`.
template <typename Cell>
void depthCells(Cell cell, bool cover, float ground, float invert, bool apart, float other,
                double dia, double dx, double otherDx)
{
    const double less = cover ? dia : 0;
    cell(model::FormatNum(ground - invert - less, 2), dx);
    if (apart)
        cell(model::FormatNum(ground - other - less, 2), otherDx);
}

} // namespace

std::string manholeDrop(const model::Tables& t, std::int32_t arriving, std::int32_t leaving)
{
    if (arriving <= 0 || leaving <= 0)
        return {};
    const float down = model::row(t.Lines, arriving).InvDown;
    const float up = model::row(t.Lines, leaving).InvUp;
    if (!(std::abs(down - up) > kDropStep))
        return {};
    return model::FormatNum(down - up, 2);
}

std::string slopeCellText(const model::SewerLine& l)
{
    return model::FormatNum(model::roundHalfEven(10000.0 * l.Slope) / 10, 1);
}

std::string distanceText(const model::SewerLine& l)
{
    return model::numText(model::roundTo(l.Length, 2));
}

std::string secondTag(const std::string& name)
{
    const std::string upper = upperTrimmed(name);
    for (const char* kind : {"INVERT", "DEPTH", "DROP", "COVER"})
        if (upper.rfind(kind, 0) == 0)
            return std::string(kind) + "1";
    return {};
}

bool isCellTag(const model::CfgData& cfg, const std::string& tag)
{
    const std::string wanted = upperTrimmed(tag);
    if (wanted.empty())
        return false;
    for (std::size_t i = 1; i <= kTableRows; ++i) {
        const model::CfgItem& item = cfg.Cfg[i];
        if (kindOf(item) == Kind::None || !isShown(item))
            continue;
        const std::string name = item.Name.str();
        if (wanted == upperTrimmed(name) || wanted == secondTag(name))
            return true;
    }
    return false;
}

bool standsMidSpan(const model::CfgItem& item)
{
    const Kind kind = kindOf(item);
    return placedMid(item) && (kind == Kind::None || ofTheSpan(kind));
}

void tableRows(Run& r)
{
    const ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto cur = static_cast<std::int32_t>(ps.CurLine);
    const model::SewerLine& l = model::row(t.Lines, cur);
    const model::LineCalc& c = model::row(t.Calc, cur);
    const std::int32_t down = model::row(t.Links, cur).Down;
    const model::SewerLine& next = model::row(t.Lines, down);
    const float step = std::abs(next.InvUp - l.InvDown);
    const bool apart = down > 0 && step > kSecondStep;
    const double h = ps.TxtH;
    const double dia = l.Dia / 1000.0;
    eachRow(r, ps.XTo, [&](Kind kind, const model::CfgItem& item, auto cell) {
        switch (kind) {
        case Kind::GrSlope:
            cell(l.Length == 0 ? std::string()
                               : model::FormatNum((l.GrUp - l.GrDown) / l.Length * 1000.0, 1),
                 -0.1 - h);
            return;
        case Kind::Cover:
            depthCells(cell, true, l.GrDown, l.InvDown, apart, next.InvUp, dia, h - 0.4, h + 0.2);
            return;
        case Kind::Depth:
            depthCells(cell, false, l.GrDown, l.InvDown, apart, next.InvUp, dia, -0.1 - h, h + 0.3);
            return;
        case Kind::Ground: cell(ps.GrText, -0.1 - h); return;
        case Kind::Invert:
            cell(ps.InvText, -0.1 - h);
            cell(ps.Inv2Text, h + 0.3);
            return;
        case Kind::Distance: {
            const std::string text = distanceText(l);
            cell(text, -0.1 * len(text) - h);
            return;
        }
        case Kind::Km: {
            const float at = model::row(t.Calc, cur).Chainage - l.Length;
            stationCell(cell, item, model::StaText(at), h);
            return;
        }
        case Kind::Diameter: cell(model::singleText(l.Dia), lengthOffset(item, -0.4 - h)); return;
        case Kind::Slope: cell(slopeCellText(l), -0.07 * len(ps.SheetRef) - h / 2); return;
        case Kind::Manhole: cell(ps.DnName, -0.1 * len(ps.DnName)); return;
        case Kind::Lateral: {
            const std::string& lateral = l.Latral.str();
            const double chars = len(lateral.substr(0, lateral.find_last_not_of(' ') + 1));
            cell(l.Latral.trimmed(), lengthOffset(item, -0.07 * chars - h));
            return;
        }
        case Kind::Drop: dropCell(cell, item, manholeDrop(t, cur, down), h); return;
        case Kind::QDesign:
            centredCell(cell, item, model::numText(model::roundTo(c.Qd, 1)));
            return;
        case Kind::VDesign: centredCell(cell, item, model::FormatNum(c.Vd, 2)); return;
        case Kind::QMax1: centredCell(cell, item, model::FormatNum(c.Qmax1, 2)); return;
        case Kind::VMax1: centredCell(cell, item, model::FormatNum(c.Vmax1, 2)); return;
        case Kind::None: return;
        }
    });
}

void startStationRows(Run& r)
{
    const ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto cur = static_cast<std::int32_t>(ps.CurLine);
    const model::SewerLine& l = model::row(t.Lines, cur);
    const std::int32_t up = model::row(t.Links, cur).Up;
    const model::SewerLine& prev = model::row(t.Lines, up);
    const float step = std::abs(prev.InvDown - l.InvUp);
    const bool apart = up > 0 && step > kSecondStep;
    const double h = ps.TxtH;
    const double dia = l.Dia / 1000.0;
    eachRow(r, ps.XFrom, [&](Kind kind, const model::CfgItem& item, auto cell) {
        switch (kind) {
        case Kind::Cover:
            depthCells(cell, true, l.GrUp, l.InvUp, apart, prev.InvDown, dia, h - 0.4, h / 2 + 0.2);
            return;
        case Kind::Depth:
            depthCells(cell, false, l.GrUp, l.InvUp, apart, prev.InvDown, dia, -0.1 - h / 2,
                       h + 0.3);
            return;
        case Kind::Ground: cell(ps.GrText, -0.1 - h / 2); return;
        case Kind::Invert:
            // the pipe's own invert alone (no line arrives apart from it) is
            // the leaving one: the block's second invert, where the table
            // writes the first
            cell(ps.InvText, -0.1 - h / 2, ps.Inv2Text.empty());
            cell(ps.Inv2Text, h + 0.3);
            return;
        case Kind::Km:
            stationCell(cell, item, model::StaText(model::row(t.Calc, cur).Chainage), h);
            return;
        case Kind::Drop: dropCell(cell, item, manholeDrop(t, up, cur), h); return;
        case Kind::Manhole: {
            const std::string name = l.From.trimmed();
            cell(name, -0.1 * len(name));
            return;
        }
        default: return;
        }
    });
}

namespace {

// The attribute of `block` that takes the cell of drawing item `item` (its
// second value when `second`): the tag of the row's name, or its second
// tag; none when the block has none.
cad::Entity cellAttribute(const cad::Entity& block, const model::CfgItem& item, bool second)
{
    if (block.isNull())
        return {};
    const std::string tag = second ? secondTag(item.Name.str()) : upperTrimmed(item.Name.str());
    if (tag.empty())
        return {};
    for (const cad::Entity& a : block.GetAttributes())
        if (upperTrimmed(a.TagString()) == tag)
            return a;
    return {};
}

} // namespace

void TableCell(Run& r, CellOf of, bool second)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto& cfg = r.st.cfg.Cfg;
    const model::CfgItem& item = cfg[static_cast<std::size_t>(ps.CellItem)];
    const double rowY = ps.BaseY - model::leadingNumber(item.RowY.str()) - 4.0 * ps.HeightStep;
    if (placedMid(item))
        ps.CellShift = (of == CellOf::Span ? (ps.XTo - ps.XFrom) / 2 : 0)
                       + model::leadingNumber(item.HPos.size() > 1 ? item.HPos.substr(1, 7) : "");
    else
        ps.CellShift = model::leadingNumber(item.HPos);
    const double divider = cfg[kDividerItem].Color;
    const bool dividers = item.DivLen > 0 && ps.DrawMode != kCadBlocks;
    if (dividers)
        LINEplot(r, ps.CellX, rowY + item.DivLen, ps.CellX, rowY, ps.DrawMode, divider, "");
    // A manhole's value keeps to its manhole's column, a pipe's to its span,
    // each inside its row.
    TextPlace place{TextRank::Manhole, static_cast<std::size_t>(ps.CellItem), ps.CellX};
    place.keep = of == CellOf::Span ? Keep::Span : Keep::Column;
    place.x1 = of == CellOf::Span ? ps.XFrom : ps.CellX;
    place.x2 = ps.XTo;
    place.rowLow = rowY;
    place.rowHigh = rowY + item.RowH;
    const double x = ps.CellX - ps.CellShift + ps.CellDX;
    const double y = rowY + item.VSpace2;
    const double height = model::leadingNumber(item.TextH.str());
    const bool empty = ps.CellText.find_first_not_of(' ') == std::string::npos;
    if (ps.DrawMode == kCadBlocks && !empty) {
        // The block's attribute takes the value where the other targets
        // write it; a value the block has no attribute for is a plain text.
        // (The attributes of the table's rows start empty.)
        const cad::Entity a =
            cellAttribute(of == CellOf::Span ? r.pipeBlock : r.manholeBlock, item, second);
        if (!a.isNull())
            waitAttribute(r, a, ps.CellText, x, y, height, item.Rotate, place, item.Color);
        else
            txtplot(r, x, y, item.Color, height, item.Rotate, item.Style.trimmed(), ps.CellText,
                    kCadEntities, place);
    } else if (ps.DrawMode != kCadBlocks) {
        txtplot(r, x, y, item.Color, height, item.Rotate, item.Style.trimmed(), ps.CellText,
                ps.DrawMode, place);
    }
    const auto cur = static_cast<std::int32_t>(ps.CurLine);
    const std::int32_t path = model::row(t.Links, cur).PathNo;
    const bool closes = cur == network::pathCell(t, path, network::kPathLast)
                        || cur == model::row(t.Links, ps.PosTo).Order;
    if (closes && dividers)
        LINEplot(r, ps.XTo, rowY + item.DivLen, ps.XTo, rowY - item.VSpace2, ps.DrawMode, divider,
                 "");
}

} // namespace profile
