/*
 * Lays out and refreshes the sheet index. setSheetIndex logs how many sheet blocks exist and reads
 * the stored settings. When no sheet block is placed, it derives a base point if needed and
 * inserts a grid of sheet blocks. It then erases the old frames and grid, rereads every sheet
 * block, draws its frame and grid, and writes its name into the MAA group of each sewer line that
 * starts inside it. The settings are shared through Plan, and at the end they are written back
 * onto the KULDO text.
 */
#include "annotate/sheet_index.h"

#include "annotate/block_inserts.h"
#include "annotate/messages.h"
#include "annotate/sheet_grid.h"
#include "annotate/sheet_names.h"
#include "cad/block_set.h"
#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "carrier/carrier.h"
#include "model/numtext.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

namespace annotate {

namespace {

constexpr const char* kSheetindexApp = "Sheetindex";
constexpr std::size_t kMaaItems = 11; // entries of a rewritten "MAA" group
constexpr std::size_t kMaaSheet = 8;

// x rounded to the nearest hundred, halves to even.
float hundreds(double x) { return static_cast<float>(model::roundHalfEven(x / 100) * 100); }

void readSettings(Plan& p)
{
    cad::SelectionSet texts = cad::settingsTexts(p.doc, "temp");
    p.out.status(kSetSheetStatus);
    // With no settings text the settings stay as they were; the group is read only when it holds
    // more than its application name.
    if (texts.Count() == 0)
        return;
    const std::optional<cad::XData> group = texts.Item(0).GetXData(kSheetindexApp);
    if (group && group->size() > 1)
        carrier::readSettingsGroup(p.settings, carrier::kSheetindexGroup, *group,
                                   carrier::CarrierReader::GetData);
}

// The lower-left corner of the lines, each coordinate rounded to hundreds
// when it lowers the corner; the first line's start point begins it.
void deriveBase(model::Settings& s, const std::vector<cad::Entity>& lines)
{
    // The first line's start point seeds the corner; with no lines at all, SheetBaseX and
    // SheetBaseY are left unchanged.
    bool started = false;
    for (const cad::Entity& line : lines) {
        if (!started) {
            const cad::Point first = line.StartPoint();
            s.SheetBaseX = static_cast<float>(first.x);
            s.SheetBaseY = static_cast<float>(first.y);
            started = true;
        }
        for (const cad::Point& q : {line.StartPoint(), line.EndPoint()}) {
            // The corner is lowered only when the raw coordinate is below it. For example, a seed
            // of (1234, 567) and an end point at x 980 set SheetBaseX to hundreds(980) = 1000.
            if (s.SheetBaseX > q.x)
                s.SheetBaseX = hundreds(q.x);
            if (s.SheetBaseY > q.y)
                s.SheetBaseY = hundreds(q.y);
        }
    }
}

void layOut(Plan& p, cad::Block& space)
{
    model::Settings& s = p.settings;
    // Settings left at 0 take the defaults: 600 by 400, and one row and one column.
    const auto orDefault = [](float& v, float d) {
        if (v == 0)
            v = d;
    };
    orDefault(s.SheetLength, 600);
    orDefault(s.SheetHeight, 400);
    orDefault(s.SheetRows, 1);
    orDefault(s.SheetCols, 1);
    const auto bands = static_cast<long long>(std::floor(s.SheetCols));
    // SheetCols counts the bands stepping down in y, and SheetRows counts the sheets stepping
    // along x in each band. For example, 2 and 3 with 600 by 400 from (0, 0) place blocks at x 0,
    // 600 and 1200 and at y 0 and -400. A fractional count such as 2.5 runs 2 times, matching the
    // floor used for the bar.
    for (std::int32_t k = 1; k <= s.SheetCols; ++k) {
        p.progress.show(k, bands);
        const double y = s.SheetBaseY - (k - 1) * static_cast<double>(s.SheetHeight);
        for (std::int32_t j = 1; j <= s.SheetRows; ++j) {
            const double x = s.SheetBaseX + (j - 1) * static_cast<double>(s.SheetLength);
            const TagText texts[] = {{"NAME", sheetName(k, j, s.SheetRows)},
                                     {"LENGTH=", model::singleText(s.SheetLength)},
                                     {"HEIGHT=", model::singleText(s.SheetHeight)}};
            (void)insertDefined(
                space, {x, y, 0}, "sheetblock", 0,
                [&p](const cad::Error&) { (void)cad::defineProgramBlock(p.doc, "sheetBlock"); },
                byTag(texts));
        }
    }
}

void clearIndex(Plan& p)
{
    cad::SelectionSet set = cad::freshSet(p.doc, "temp");
    // This removes the frames on Sheet-INDEX and the grid lines and texts, so the later loop can
    // draw every frame and grid afresh.
    set.Select(cad::kSelectAll, {{0, "POLYLINE"}, {8, "Sheet-INDEX"}});
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, kGridLayer}});
    set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, kGridLayer}});
    set.Erase();
}

struct SheetBlock {
    std::string name;
    std::string length; // the attribute texts as written
    std::string height;
    SheetBox box;
};

SheetBlock readSheet(const cad::Entity& block)
{
    SheetBlock b;
    for (const cad::Entity& a : block.GetAttributes()) {
        const std::string key = tagKey(a.TagString());
        if (key == "NAME")
            b.name = a.TextString();
        else if (key == "LENGTH=")
            b.length = a.TextString();
        else if (key == "HEIGHT=")
            b.height = a.TextString();
    }
    const cad::Point at = block.InsertionPoint();
    // A size that reads no number gives 0, so this sheet is later logged by badSheetSize and
    // skipped.
    b.box = {at.x, at.y, model::drawnNumber(b.length).value, model::drawnNumber(b.height).value};
    return b;
}

// The size attributes of a sheet block not read whole, named at the block.
void nameUnreadSize(Plan& p, const SheetBlock& sheet)
{
    const cad::Point at{sheet.box.x, sheet.box.y, 0};
    for (const auto& [tag, text] :
         {std::pair{"LENGTH=", &sheet.length}, std::pair{"HEIGHT=", &sheet.height}}) {
        // A size that is no number reads 0: badSheetSize names it.
        const model::DrawnNumber read = model::drawnNumber(*text);
        // NoNumber is skipped here because badSheetSize reports it; any other reading is logged
        // only when drawnNumberNote returns text.
        if (read.read == model::DrawnRead::NoNumber)
            continue;
        if (std::string note = model::drawnNumberNote(sheetSizeName(sheet.name, tag), *text, at,
                                                      read, kSetSheetName);
            !note.empty())
            p.out.log(std::move(note));
    }
}

// The line's "MAA" group with `sheet` as item 8: items 1 to 7 and, where
// the line has them, 9 and 10 kept; 0 and an empty text where it has not.
cad::XData withSheet(const cad::XData& maa, const std::string& sheet)
{
    // This requires maa.size() >= 8, which assignLines checks. The result always has kMaaItems
    // entries; for example, a group of 9 keeps items 0 to 7, takes the sheet as item 8, and gets 0
    // and an empty text as items 9 and 10.
    cad::XData out(maa.begin(), maa.begin() + kMaaSheet);
    out.push_back(cad::xText(1000, cad::fitXText(sheet)));
    out.push_back(maa.size() > 9 ? maa[9] : cad::xReal(1040, 0));
    out.push_back(maa.size() > 10 ? maa[10] : cad::xText(1000, ""));
    return out;
}

void assignLines(Plan& p, const SheetBlock& sheet, const std::string& sewerLayer)
{
    const SheetBox& b = sheet.box;
    const cad::Point low{b.x, b.y, 0};
    const cad::Point high{b.x + b.length, b.y + b.height, 0};
    // The view zooms to the sheet and then to 0.9 of that view before the crossing selection is
    // made.
    p.acad.ZoomWindow(low, high);
    p.acad.ZoomScaled(0.9, 1);
    cad::SelectionSet set = cad::freshSet(p.doc, "TEST2");
    set.Select(cad::kSelectCrossing, low, high, {{0, "LINE"}, {8, sewerLayer}});
    const std::vector<cad::Entity> lines = set.items();
    const auto n = static_cast<long long>(lines.size());
    for (long long m = 1; m <= n; ++m) {
        p.progress.show(m, n);
        cad::Entity line = lines[static_cast<std::size_t>(m - 1)];
        const cad::Point s = line.StartPoint();
        // The crossing selection also picks lines that only pass through the sheet. Only lines
        // that start inside it, edges included, are assigned, so a line starting on a shared edge
        // keeps the name of the sheet handled last.
        if (s.x < low.x || s.x > high.x || s.y < low.y || s.y > high.y)
            continue;
        const std::optional<cad::XData> maa = line.GetXData("MAA");
        // A line without an address is moved to EDIT and logged by its handle instead of being
        // given a sheet.
        if (!maa || maa->size() < kMaaSheet) {
            line.setLayer("EDIT");
            p.out.log(kNoAddress, 0, "LINE " + line.Handle());
            continue;
        }
        line.SetXData(withSheet(*maa, sheet.name));
    }
}

void storeSettings(Plan& p)
{
    // Only the first settings text that reads KULDO, in any case, gets the group; if there is
    // none, the settings are not stored.
    for (cad::Entity text : cad::settingsTexts(p.doc, "TEST2").items()) {
        std::string upper = text.TextString();
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper != "KULDO")
            continue;
        cad::XData group =
            text.GetXData(kSheetindexApp).value_or(cad::XData{cad::xText(1001, kSheetindexApp)});
        const model::Settings& s = p.settings;
        const float values[] = {s.SheetBaseX, s.SheetBaseY, s.SheetLength, s.SheetHeight,
                                s.GridSpace,  s.SheetRows,  s.SheetCols};
        // The group is padded to 8 entries so that items 1 to 7 can hold the seven values; entries
        // beyond 7 are kept.
        if (group.size() < 8)
            group.resize(8);
        for (std::size_t k = 0; k < 7; ++k)
            group[k + 1] = cad::xReal(1040, values[k]);
        text.SetXData(group);
        return;
    }
}

} // namespace

PlanEnd setSheetIndex(Plan& p, const std::string& sewerLayer)
{
    p.out.log(kSetSheetLog);
    p.doc.Layers().Add(kSheetLayer);
    p.doc.Layers().Add(kGridLayer);
    cad::SelectionSet blocks = cad::freshSet(p.doc, "TEST_SS1");
    blocks.Select(cad::kSelectAll, {{0, "INSERT"}, {2, kSheetBlock}});
    std::vector<cad::Entity> placed = blocks.items();
    std::vector<cad::Unread> unread = cad::unreadInserts(placed, kSheetBlock, kSheetsRead);
    p.out.log(kSheetBlockCount + std::to_string(placed.size()));
    // Sheets choose no pipe: one left unread is named only.
    (void)cad::logUnread(std::move(unread), p.out);
    readSettings(p);
    const std::vector<cad::Entity> lines = cad::SelSewer(p.doc, sewerLayer).items();
    cad::Block space = p.doc.ModelSpace();

    // Blocks are laid out only when none exist, and the base is derived only when SheetBaseX is
    // still 0.
    if (placed.empty()) {
        if (p.settings.SheetBaseX == 0)
            deriveBase(p.settings, lines);
        layOut(p, space);
    }
    clearIndex(p);

    cad::SelectionSet sheets = cad::freshSet(p.doc, "temp");
    sheets.Select(cad::kSelectAll, {{0, "INSERT"}, {2, kSheetBlock}});
    std::vector<cad::Entity> found = sheets.items();
    // Sheet blocks outside the plan are dropped before numbering, so the bar counts only the
    // sheets that are handled.
    std::erase_if(found, cad::outOfPlan);
    const auto count = static_cast<long long>(found.size());
    for (long long n = 1; n <= count; ++n) {
        p.progress.show(n, count);
        const SheetBlock sheet = readSheet(found[static_cast<std::size_t>(n - 1)]);
        nameUnreadSize(p, sheet);
        const SheetBox& b = sheet.box;
        // A size of 0 or less skips the frame, the grid and the line assignment for that sheet.
        if (b.length <= 0 || b.height <= 0) {
            p.out.log(badSheetSize(sheet.name, sheet.length, sheet.height));
            continue;
        }
        // The settings keep the size of the last valid sheet, which storeSettings then writes.
        p.settings.SheetLength = static_cast<float>(b.length);
        p.settings.SheetHeight = static_cast<float>(b.height);
        space
            .AddPolyline({b.x, b.y, 0, b.x, b.y + b.height, 0, b.x + b.length, b.y + b.height, 0,
                          b.x + b.length, b.y, 0, b.x, b.y, 0})
            .setLayer(kSheetLayer);
        // The grid is drawn only for a positive spacing, and its columns and rows are counted from
        // the stored base point.
        if (p.settings.GridSpace > 0)
            drawGrid(space, b, p.settings.GridSpace, p.settings.SheetBaseX, p.settings.SheetBaseY);
        assignLines(p, sheet, sewerLayer);
    }
    storeSettings(p);
    p.progress.clear();
    p.out.log(kSetSheetDone);
    return PlanEnd::Done;
}

} // namespace annotate
