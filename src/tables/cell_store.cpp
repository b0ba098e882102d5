/*
 * Writes one edited cell back into the model. CellStore picks a target by column code: line
 * columns, diameter-table columns, drawing-item columns or path columns. It reads the catalogue's
 * text for that code in the form the field needs and sets the table field. For many line columns
 * it also sets an item of the line entity's "SEWER" or "asbilt" extended data. Ground-level
 * columns also move entity end points and carry the level to neighbouring lines named by "maa"
 * data. Every outcome is a StoreResult, which storeStopText turns into a message.
 */
#include "tables/cell_store.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "platform/cad/entity.h"
#include "platform/cad/errors.h"

#include <cmath>
#include <limits>
#include <optional>

namespace tables {

namespace {

using model::SewerLine;

constexpr const char* kSewer = "SEWER";
constexpr const char* kAsBuilt = "asbilt";
constexpr const char* kMaa = "maa";
constexpr int kMaaDown = 2;         // "maa" item of the downstream line
constexpr int kMaaUp[] = {3, 4, 5}; // "maa" items of the upstream lines
// The highest drawing-item row a drawing-item column can store into.
constexpr std::int32_t kLastDrawingItem = model::kCfgItems - 1;

// Every result is built here with an empty description; only failures caught from the drawing fill
// it.
StoreResult ended(StoreEnd end, std::int32_t line = 0, std::string app = {}, int item = 0)
{
    return {end, line, std::move(app), item, {}};
}

// The entity of line i, when it has a live one.
std::optional<cad::Entity> entityOf(const model::Tables& t, std::int32_t i)
{
    if (i <= 0 || static_cast<std::size_t>(i) >= t.Ent.size())
        return std::nullopt;
    const cad::Entity& e = t.Ent[static_cast<std::size_t>(i)];
    if (e.isNull() || e.erased())
        return std::nullopt;
    return e;
}

// Item `item` of the `app` data of line i's entity replaced by `value`; the
// other items and every group code written back as read.
StoreResult setItem(const model::Tables& t, std::int32_t i, const char* app, int item,
                    cad::XValue value)
{
    std::optional<cad::Entity> e = entityOf(t, i);
    if (!e)
        return ended(StoreEnd::NoEntity, i);
    try {
        std::optional<cad::XData> group = e->GetXData(app);
        if (!group)
            return ended(StoreEnd::NoGroup, i, app);
        // The group is never extended; the item index must already exist in the stored data.
        if (group->size() <= static_cast<std::size_t>(item))
            return ended(StoreEnd::TooFewItems, i, app, item);
        (*group)[static_cast<std::size_t>(item)].value = std::move(value);
        // The whole group is written back so the items before and after item keep their values.
        e->SetXData(*group);
    } catch (const cad::Error& err) {
        StoreResult r = ended(StoreEnd::DrawingFailed, i, app, item);
        r.description = err.description();
        return r;
    }
    return ended(StoreEnd::Stored);
}

StoreResult failed(std::int32_t line, const cad::Error& err)
{
    StoreResult r = ended(StoreEnd::DrawingFailed, line);
    r.description = err.description();
    return r;
}

// Line `up` named by a "maa" item of line i: a line of Lines with a live entity.
struct Neighbour {
    std::int32_t line = 0;
    cad::Entity entity;
};
std::optional<Neighbour> neighbour(const model::Tables& t, double link)
{
    // The link comes from extended data as a number. It counts only when it rounds to a line of
    // Lines with a live entity; otherwise callers report LinkOutside.
    const std::int32_t j = model::toInt(link);
    if (!model::isLine(t, j))
        return std::nullopt;
    std::optional<cad::Entity> e = entityOf(t, j);
    if (!e)
        return std::nullopt;
    return Neighbour{j, *e};
}

// Code 37: the upstream ground level v into line i, its start point and the
// end points of the lines entering its start.
StoreResult upstreamLevel(model::Tables& t, std::int32_t i, double v)
{
    std::optional<cad::Entity> e = entityOf(t, i);
    if (!e)
        return ended(StoreEnd::NoEntity, i);
    try {
        const std::optional<cad::XData> maa = e->GetXData(kMaa);
        // The line's own start point and GrUp change before the "maa" checks. A line without "maa"
        // data still takes the level, and the NoGroup result reports the partial store.
        cad::Point start = e->StartPoint();
        start.z = v;
        e->setStartPoint(start);
        model::row(t.Lines, i).GrUp = static_cast<float>(v);
        if (!maa)
            return ended(StoreEnd::NoGroup, i, kMaa);
        // Items that are not positive mean no line and are skipped. The first bad link stops the
        // loop, and lines already handled keep the new level.
        for (const int item : kMaaUp) {
            if (maa->size() <= static_cast<std::size_t>(item))
                return ended(StoreEnd::TooFewItems, i, kMaa, item);
            const double link = (*maa)[static_cast<std::size_t>(item)].number();
            if (!(link > 0.0))
                continue;
            std::optional<Neighbour> up = neighbour(t, link);
            if (!up)
                return ended(StoreEnd::LinkOutside, i, kMaa, item);
            model::row(t.Lines, up->line).GrDown = static_cast<float>(v);
            // The upstream line's end takes the whole start point, x and y as well as z, so its
            // end meets this line's start.
            up->entity.setEndPoint(start);
        }
    } catch (const cad::Error& err) {
        return failed(i, err);
    }
    return ended(StoreEnd::Stored);
}

// Code 38: the downstream ground level v into line i, its end point and the
// start point of the line it drains into.
StoreResult downstreamLevel(model::Tables& t, std::int32_t i, double v)
{
    std::optional<cad::Entity> e = entityOf(t, i);
    if (!e)
        return ended(StoreEnd::NoEntity, i);
    try {
        const std::optional<cad::XData> maa = e->GetXData(kMaa);
        SewerLine& ln = model::row(t.Lines, i);
        ln.GrDown = static_cast<float>(v);
        cad::Point end = e->EndPoint();
        // The end point takes GrDown after the float conversion, so table and entity agree to
        // float precision. For example, 12.3456789 becomes about 12.345679 in both.
        end.z = ln.GrDown;
        e->setEndPoint(end);
        if (!maa)
            return ended(StoreEnd::NoGroup, i, kMaa);
        if (maa->size() <= static_cast<std::size_t>(kMaaDown))
            return ended(StoreEnd::TooFewItems, i, kMaa, kMaaDown);
        const double link = (*maa)[kMaaDown].number();
        // No downstream line (an outfall) is a complete store.
        if (!(link > 0.0))
            return ended(StoreEnd::Stored);
        std::optional<Neighbour> down = neighbour(t, link);
        if (!down)
            return ended(StoreEnd::LinkOutside, i, kMaa, kMaaDown);
        model::row(t.Lines, down->line).GrUp = static_cast<float>(v);
        // The downstream line's start is moved onto this line's end point, so the two meet.
        down->entity.setStartPoint(end);
    } catch (const cad::Error& err) {
        return failed(i, err);
    }
    return ended(StoreEnd::Stored);
}

// The cell's 25-character text in its value forms.
struct CellValue {
    // Always the 25-character fieldText of the catalogue entry, blanks included.
    std::string text;

    // The lenient form: the number at the start of the text.
    double leading() const { return model::leadingNumber(text); }
    float single() const { return static_cast<float>(leading()); }
    // The strict forms give a value only when parseNumber accepts the text. Otherwise the store is
    // refused and nothing changes.
    std::optional<float> strict() const
    {
        double v = 0;
        if (!model::parseNumber(text, v))
            return std::nullopt;
        return static_cast<float>(v);
    }
    std::optional<std::int32_t> strictInteger() const
    {
        double v = 0;
        if (!model::parseNumber(text, v))
            return std::nullopt;
        // Rounded half to even, then held to the 16-bit range -32768..32767. For example, "2.5"
        // gives 2 and "40000" is refused.
        v = model::roundHalfEven(v);
        if (v < std::numeric_limits<std::int16_t>::min()
            || v > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
};

// A text column of line i kept in "SEWER" item `item`.
template <typename Field>
StoreResult sewerText(model::Tables& t, std::int32_t i, Field& field, const CellValue& v, int item)
{
    // Text columns keep the padded 25-character text in the table field and in the drawing alike.
    field = v.text;
    return setItem(t, i, kSewer, item, v.text);
}

StoreResult sewerNumber(model::Tables& t, std::int32_t i, float& field, const CellValue& v,
                        int item)
{
    // The table field takes the float; the drawing item takes the unrounded double.
    field = v.single();
    return setItem(t, i, kSewer, item, v.leading());
}

// An as-built number column: the table takes the strict number, "asbilt"
// item `item` (0: none) the leading number.
StoreResult asBuiltNumber(model::Tables& t, std::int32_t i, float& field, const CellValue& v,
                          int item)
{
    const std::optional<float> strict = v.strict();
    if (!strict)
        return ended(StoreEnd::Refused);
    field = *strict;
    // Item 0 means the value is kept in the table only, as for code 118.
    if (item == 0)
        return ended(StoreEnd::Stored);
    return setItem(t, i, kAsBuilt, item, v.leading());
}

StoreResult stored() { return ended(StoreEnd::Stored); }

// Codes stored per line; CellStore checks that the row is a line before lineCell runs.
bool isLineColumn(std::int32_t code)
{
    return (code >= 1 && code <= 59) || (code >= 68 && code <= 71) || code == 100 || code == 106
           || (code >= 111 && code <= 122);
}

StoreResult lineCell(model::Tables& t, std::int32_t code, std::int32_t i, const CellValue& v)
{
    SewerLine& ln = model::row(t.Lines, i);
    model::LineCalc& c = model::row(t.Calc, i);
    switch (code) {
    case 1: return sewerText(t, i, ln.From, v, 1);
    case 2: return sewerText(t, i, ln.To, v, 2);
    case 59: return sewerText(t, i, ln.Status, v, 15);
    case 106: return sewerText(t, i, ln.Latral, v, 8);
    case 3: return sewerNumber(t, i, ln.Area1, v, 4);
    case 5: return sewerNumber(t, i, ln.Pop1, v, 6);
    case 7: return sewerNumber(t, i, ln.Area2, v, 5);
    case 9: return sewerNumber(t, i, ln.Pop2, v, 7);
    case 31: return sewerNumber(t, i, ln.Dia, v, 9);
    case 32: return sewerNumber(t, i, ln.Slope, v, 10);
    case 41: return sewerNumber(t, i, ln.InvUp, v, 14);
    case 54: return sewerNumber(t, i, ln.Qadd, v, 3);
    case 58: return sewerNumber(t, i, ln.CoverMin, v, 11);
    case 37: return upstreamLevel(t, i, v.leading());
    case 38: return downstreamLevel(t, i, v.leading());
    // These columns change only the tables; the drawing is not written.
    case 40: ln.Length = v.single(); return stored();
    case 68: ln.X1 = v.leading(); return stored();
    case 69: ln.Y1 = v.leading(); return stored();
    case 70: ln.X2 = v.leading(); return stored();
    case 71: ln.Y2 = v.leading(); return stored();
    case 100: ln.MhType = v.text; return stored();
    case 4: c.Area1Tot = v.single(); return stored();
    case 6: c.Pop1Tot = v.single(); return stored();
    case 8: c.Area2Tot = v.single(); return stored();
    case 10: c.Pop2Tot = v.single(); return stored();
    case 11: c.Qsw = v.single(); return stored();
    case 15: c.Qinf1 = v.single(); return stored();
    case 17: c.Qmax1 = v.single(); return stored();
    case 18: c.Vmax1 = v.single(); return stored();
    case 20: c.Qavg2 = v.single(); return stored();
    case 21: c.Vavg2 = v.single(); return stored();
    case 24: c.Qinf2 = v.single(); return stored();
    case 26: c.QaddTot = v.single(); return stored();
    case 27: c.Qd = v.single(); return stored();
    case 28: c.Vd = v.single(); return stored();
    // The package number must parse in full and fit the 16-bit range; otherwise it is refused and
    // Package keeps its old value.
    case 111: {
        const std::optional<std::int32_t> package = v.strictInteger();
        if (!package)
            return ended(StoreEnd::Refused);
        ln.Package = *package;
        return stored();
    }
    // The table field changes before the drawing write, so it keeps the new text even when setItem
    // stops.
    case 112: ln.AbFrom = v.text; return setItem(t, i, kAsBuilt, 1, v.text);
    case 113: ln.AbTo = v.text; return setItem(t, i, kAsBuilt, 2, v.text);
    case 114: return asBuiltNumber(t, i, ln.AbGrUp, v, 11);
    case 115: return asBuiltNumber(t, i, ln.AbGrDown, v, 12);
    case 116: return asBuiltNumber(t, i, ln.AbLength, v, 7);
    case 117: return asBuiltNumber(t, i, ln.AbInvUp, v, 14);
    case 118: return asBuiltNumber(t, i, ln.AbInvDown, v, 0);
    case 119: return asBuiltNumber(t, i, ln.AbDia, v, 9);
    case 120: return asBuiltNumber(t, i, ln.AbSlope, v, 10);
    case 121: ln.AbLatral = v.text; return setItem(t, i, kAsBuilt, 8, v.text);
    case 122: {
        // The material goes into the drawing first: a line without as-built
        // data keeps its table value too.
        StoreResult r = setItem(t, i, kAsBuilt, 15, v.text);
        if (r.end == StoreEnd::Stored)
            ln.AbMaterial = v.text;
        return r;
    }
    default: return ended(StoreEnd::NoColumn);
    }
}

StoreResult diameterCell(model::Tables& t, std::int32_t code, std::int32_t r, const CellValue& v)
{
    // Rows 0 to kMaxDia inclusive are accepted.
    if (r < 0 || r > model::kMaxDia)
        return ended(StoreEnd::RowOutside);
    model::DiaRow& d = model::row(t.DiaTab, r);
    // Codes 60..67 index this array in order. For example, code 64 gives fields[4], which is n.
    // CellStore sends only 60..67, 101 and 102 here, so the index stays between 0 and 7.
    float* fields[] = {&d.Dia, &d.Mins,      &d.Maxvel,   &d.HdMax,
                       &d.n,   &d.Pipeprice, &d.PipeCons, &d.MhCons};
    float* field = code == 101   ? &d.BaseDepth
                   : code == 102 ? &d.CostFactor
                                 : fields[static_cast<std::size_t>(code - 60)];
    *field = v.single();
    return stored();
}

StoreResult drawingItemCell(model::CfgData& cfg, std::int32_t code, std::int32_t k,
                            const CellValue& v)
{
    // Drawing-item rows run from 0 to kLastDrawingItem; the row number is the Cfg index.
    if (k < 0 || k > kLastDrawingItem)
        return ended(StoreEnd::RowOutside);
    model::CfgItem& item = cfg.Cfg[static_cast<std::size_t>(k)];
    switch (code) {
    case 79: item.Name = v.text; break;
    case 81: item.Style = v.text; break;
    case 82: item.Color = v.single(); break;
    case 83: item.RowY = v.text; break;
    case 84: item.HPos = v.text; break;
    case 85: item.VSpace = v.single(); break;
    case 86: item.DivLen = v.single(); break;
    case 87: item.Rotate = v.single(); break;
    // Code 80 falls inside the routed range 79..87 but has no case here, so it ends in NoColumn.
    default: return ended(StoreEnd::NoColumn);
    }
    return stored();
}

StoreResult pathCell(model::Tables& t, std::int32_t code, std::int32_t p, const CellValue& v)
{
    // Paths count from 1 up to nPath and must also lie within the stored Path rows.
    if (p <= 0 || p > t.nPath || static_cast<std::size_t>(p) >= t.Path.size())
        return ended(StoreEnd::RowOutside);
    const model::PathRow& path = model::row(t.Path, p);
    // Code 90 edits the line named by path item 2; codes 89 and 91 edit the line named by item 1.
    const std::int32_t i = model::toInt(path[code == 90 ? 2 : 1]);
    if (!model::isLine(t, i))
        return ended(StoreEnd::RowOutside);
    switch (code) {
    case 89: model::row(t.Lines, i).From = v.text; break;
    case 90: model::row(t.Lines, i).To = v.text; break;
    // Only code 91 reaches the default, which sets the line's Chainage.
    default: model::row(t.Calc, i).Chainage = v.single(); break;
    }
    return stored();
}

// Uses the same code groups as CellStore's routing, so the message names the kind of row that was
// addressed. Any code outside the first three groups is reported as a path.
std::string whereText(std::int32_t code, std::int32_t row)
{
    const std::string n = std::to_string(row);
    if (isLineColumn(code))
        return "Line " + n;
    if ((code >= 60 && code <= 67) || code == 101 || code == 102)
        return "Diameter row " + n;
    if (code >= 79 && code <= 87)
        return "Drawing item " + n;
    return "Path " + n;
}

} // namespace

StoreResult CellStore(model::Tables& t, model::CfgData& cfg, std::int32_t code, std::int32_t row,
                      const Catalogue& table)
{
    // Code 0 and codes past the catalogue are not stored.
    if (code <= 0 || code >= kColumns)
        return ended(StoreEnd::NoColumn);
    // The text is fitted to 25 characters again, so an entry whose Text was set without fieldText
    // is read the same way.
    const CellValue v{fieldText(table[static_cast<std::size_t>(code)].Text)};
    if (isLineColumn(code)) {
        // Only line columns check the row here; the other groups check their own row ranges.
        if (!model::isLine(t, row))
            return ended(StoreEnd::RowOutside);
        return lineCell(t, code, row, v);
    }
    if ((code >= 60 && code <= 67) || code == 101 || code == 102)
        return diameterCell(t, code, row, v);
    if (code >= 79 && code <= 87)
        return drawingItemCell(cfg, code, row, v);
    if (code >= 89 && code <= 91)
        return pathCell(t, code, row, v);
    // Codes in no group (72..78, 88, 92..99, 103..105, 107..110, 123..130) end here.
    return ended(StoreEnd::NoColumn);
}

std::string storeStopText(std::int32_t code, std::int32_t row, const StoreResult& r)
{
    const std::string head = whereText(code, row) + ", column " + std::to_string(code);
    const std::string line = std::to_string(r.line);
    const std::string app = "\"" + r.app + "\"";
    switch (r.end) {
    case StoreEnd::RowOutside: return head + ": not stored: the row is outside its table";
    case StoreEnd::Refused: return head + ": not stored: the text is no number this column takes";
    case StoreEnd::NoEntity:
        return head + ": not stored in full: line " + line + " has no drawing entity";
    case StoreEnd::NoGroup:
        return head + ": not stored in full: the entity of line " + line + " carries no " + app
               + " data";
    case StoreEnd::TooFewItems:
        return head + ": not stored in full: the " + app + " data of line " + line + " has no item "
               + std::to_string(r.item);
    case StoreEnd::LinkOutside:
        return head + ": not stored in full: " + app + " item " + std::to_string(r.item)
               + " of line " + line + " names no line of the tables";
    case StoreEnd::DrawingFailed:
        return head + ": not stored in full: line " + line + ": " + r.description;
    case StoreEnd::Stored:
    case StoreEnd::NoColumn: break;
    }
    return head + ": stored";
}

} // namespace tables
