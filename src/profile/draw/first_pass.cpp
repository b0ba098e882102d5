/*
 * Lays out the sheet's strips. Each walk goes from a strip's highest position down, stepping x by
 * the pipe's length over HScale and adding a gap after a path's last pipe. firstPass counts and
 * sums pipes per diameter on top of the rows clearStripCounts zeroes, and marks the selection.
 * stripBoxes and blksub repeat the walk to bound a strip and to store station x values. keyPlan
 * places the plan bounded by keyplanExtents clear of r.strips and draws it.
 */
#include "profile/draw/first_pass.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "network/path_table.h"
#include "platform/cad/block.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"
#include "profile/draw/table_frame.h"

#include <algorithm>

namespace profile {

namespace {

constexpr float kMaxTxtH = 5;
// Replaces a KeyplanScale of 0, since keyPlan divides by the scale.
constexpr std::int32_t kDefaultKeyplanScale = 10;
constexpr int kKeyplanColour = 3; // the key-plan frame
constexpr int kKeyplanBlockColour = 8;
constexpr double kLabelColumn = 80;  // mm, the row-label column before the first manhole
constexpr double kFrameTail = 20;    // mm of band after the strip's last pipe
constexpr double kKeyplanClear = 15; // mm between a moved key plan and the strips
constexpr double kKeyLabelHeight = 2.5;
constexpr double kScaleChars = 5; // the widest level number, "-1234"
constexpr double kScaleClear = 2; // mm left of the level numbers

// The x step of `metres` of pipe along the strip.
double along(const ProfileState& ps, double metres)
{
    // For example, 50 m at HScale 2 gives a step of 25 mm, or -25 when DrawDir is 2 and the strip
    // runs right to left.
    const double dx = metres / ps.HScale;
    return ps.DrawDir == 2 ? -dx : dx;
}

// The x step of the gap after a path.
double gapAlong(const ProfileState& ps)
{
    const double dx = pathGap(ps.HScale);
    return ps.DrawDir == 2 ? -dx : dx;
}

bool isLastOfPath(const model::Tables& t, std::int32_t line)
{
    // The walks add the gap after a line that the path table lists as its path's last.
    return network::pathCell(t, model::row(t.Links, line).PathNo, network::kPathLast) == line;
}

bool selected(const ProfileState& ps, std::int32_t k) { return ps.SelLow <= k && k <= ps.SelHigh; }

} // namespace

void clearStripCounts(model::Tables& t)
{
    // Zeroes accumulator 0 (summed length) and accumulator 8 (pipe count) of rows 1 to
    // diaRowsInUse, the two that firstPass adds to.
    for (std::int32_t i = 1; i <= model::diaRowsInUse(t); ++i) {
        Acc(model::row(t.DiaTab, i), 0) = 0;
        Acc(model::row(t.DiaTab, i), 8) = 0;
    }
}

void firstPass(Run& r)
{
    ProfileState& ps = r.ps;
    model::Tables& t = r.st.tables;
    ps.RunX = 10;
    ps.XFrom = ps.RunX;
    for (std::int32_t k = ps.PosFrom; k >= ps.PosTo; --k) {
        const std::int32_t line = model::row(t.Links, k).Order;
        const model::SewerLine& l = model::row(t.Lines, line);
        model::DiaRow& d = model::row(t.DiaTab, model::finddia(t, l.Dia));
        // A pipe with no downstream link is counted twice.
        Acc(d, 8) += 1;
        // The total is rounded half-to-even after each pipe, so 10.3 + 2.2 gives 12.
        Acc(d, 0) = static_cast<float>(model::roundHalfEven(Acc(d, 0) + l.Length));
        if (model::row(t.Links, line).Down == 0)
            Acc(d, 8) += 1;
        ps.XTo = ps.XFrom + along(ps, l.Length);
        if (selected(ps, k)) {
            // Only the screen gets the box, from BaseY + 4.5 to the band top; a y maps to canvas
            // PanY - 10 y.
            if (ps.DrawMode == kScreen)
                r.canvas.box(ps.XFrom - ps.PanX, ps.PanY - 10 * (ps.BaseY + 4.5), ps.XTo - ps.PanX,
                             ps.PanY - 10 * (ps.BaseY + 4.0 * ps.HeightStep + 14),
                             model::AciColor(
                                 model::toInt(model::leadingNumber(r.st.cfg.Cfg[0].Style.str()))));
            ps.SelY = ps.BaseY + 20;
        }
        ps.XFrom = ps.XTo;
        if (isLastOfPath(t, line))
            ps.XFrom += gapAlong(ps);
    }
    ps.TxtH = std::min(ps.TxtH, kMaxTxtH);
    if (r.st.run.KeyplanScale == 0)
        r.st.run.KeyplanScale = kDefaultKeyplanScale;
}

// Uses positions 1 to nL, capped at Links' size, and skips orders naming no line; pipes from x 100
// to 300 give KpMinX 90 and KpMaxX 310. With no pipe the bounds are left unchanged.
void keyplanExtents(const model::Tables& t, ProfileState& ps)
{
    constexpr double kMargin = 10;
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    const std::int32_t positions =
        std::min<std::int32_t>(t.nL, static_cast<std::int32_t>(t.Links.size()) - 1);
    for (std::int32_t k = 1; k <= positions; ++k) {
        const std::int32_t line = model::row(t.Links, k).Order;
        if (line <= 0 || static_cast<std::size_t>(line) >= t.Lines.size())
            continue;
        const model::SewerLine& l = model::row(t.Lines, line);
        // Seeding from the first pipe keeps 0 out of the bounds.
        if (!any) {
            minX = maxX = l.X1;
            minY = maxY = l.Y1;
            any = true;
        }
        minX = std::min({minX, l.X1, l.X2});
        minY = std::min({minY, l.Y1, l.Y2});
        maxX = std::max({maxX, l.X1, l.X2});
        maxY = std::max({maxY, l.Y1, l.Y2});
    }
    if (!any)
        return;
    ps.KpMinX = minX - kMargin;
    ps.KpMinY = minY - kMargin;
    ps.KpMaxX = maxX + kMargin;
    ps.KpMaxY = maxY + kMargin;
}

std::vector<SheetBox> stripBoxes(const Run& r, std::int32_t first, std::int32_t last, double baseY)
{
    const ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    double x = 10;
    for (std::int32_t k = first; k >= last; --k) {
        const std::int32_t line = model::row(t.Links, k).Order;
        x += along(ps, model::row(t.Lines, line).Length);
        if (isLastOfPath(t, line))
            x += gapAlong(ps);
    }
    // The table depth is tableHeight for ProfType 2 and 3 mm otherwise; the band top is 26 mm over
    // the step for ProfType 1 and 21 mm otherwise.
    const double table = ps.ProfType == 2.0 ? tableHeight(r) : 3;
    const double step = 4.0 * ps.HeightStep;
    const double top = baseY + step + (ps.ProfType == 1.0 ? 26 : 21);
    const double foot = baseY - table - step;
    // over the band, left to right, the level numbers (up to five
    // characters) reach 22 mm and more before the first manhole
    const double numbers = 22 + kScaleChars * ps.TxtH / 2 + kScaleClear;
    // Right to left, the pipes lie left of x 10 and the label column lies right of it, from 10 to
    // 90. Left to right with TxtH 2.5, the band box starts 22 + 6.25 + 2 = 30.25 before x 10, at
    // -20.25, and the table box starts at -70.
    if (ps.DrawDir == 2)
        return {{x - kFrameTail, baseY, 10 + kLabelColumn, top},
                {x - kFrameTail, foot, 10 + kLabelColumn, baseY}};
    return {{10 - numbers, baseY, x + kFrameTail, top},
            {10 - kLabelColumn, foot, x + kFrameTail, baseY}};
}

namespace {

// How far the key plan covering `plan` must move across to lie clear of
// what the strips cover: beside the nearest of the boxes at its height, on
// the side away from the pipes; 0 when it lies clear.
double keyplanShift(const Run& r, const SheetBox& plan)
{
    if (std::none_of(r.strips.begin(), r.strips.end(),
                     [&](const SheetBox& b) { return plan.overlaps(b); }))
        return 0;
    const double width = plan.x2 - plan.x1;
    double left = plan.x1, right = plan.x2;
    // Only boxes that share some height with the plan count. For example, a plan from 100 to 160
    // and a box from x 50 give left = 50 - 15 - 60 = -25, a shift of -125.
    for (const SheetBox& b : r.strips)
        if (plan.y1 < b.y2 && plan.y2 > b.y1) {
            left = std::min(left, b.x1 - kKeyplanClear - width);
            right = std::max(right, b.x2 + kKeyplanClear + width);
        }
    return r.ps.DrawDir == 2 ? right - plan.x2 : left - plan.x1;
}

} // namespace

void keyPlan(Run& r)
{
    ProfileState& ps = r.ps;
    r.keyplanNames.clear();
    const model::CfgItem& item = r.st.cfg.Cfg[27];
    // HPos is the plan's right edge and RowY its top over BaseY, in tenths of a y unit.
    double hpos = model::leadingNumber(item.HPos);
    const double rowY = model::leadingNumber(item.RowY.str());
    const double scale = r.st.run.KeyplanScale;
    const std::string label =
        "x=" + model::FormatNum(ps.KpMinX, 2) + "  y=" + model::FormatNum(ps.KpMaxY, 2);
    // The plan with its label, as the record places it.
    const double width = (ps.KpMaxX - ps.KpMinX) / scale;
    const double labelWidth = textLength(label, kKeyLabelHeight);
    const double top = ps.BaseY + rowY / 10;
    const double bottom = top - (ps.KpMaxY - ps.KpMinY) / scale / 10;
    // The tested box covers the plan and its label; moving hpos moves the whole plan.
    hpos += keyplanShift(r, {hpos - width, bottom, std::max(hpos, hpos - width + labelWidth),
                             std::max(top, bottom + 2 + kKeyLabelHeight / 10)});
    r.controls.movePplan(hpos - ps.PanX, ps.PanY - rowY - 10 * ps.BaseY - 6);
    // These offsets map KpMaxX to hpos and KpMaxY to top, so KpMinY maps to the plan's foot and
    // labelY falls 2 above that foot.
    ps.KpOffY = ps.KpMaxY / scale - rowY - 10 * ps.BaseY;
    ps.KpOffX = ps.KpMaxX / scale - hpos;
    const auto kx = [&](double x) { return x / scale - ps.KpOffX; };
    const auto ky = [&](double y) { return (y / scale - ps.KpOffY) / 10; };

    const double labelY = (ps.KpMinY / scale - ps.KpOffY + 20) / 10;
    txtplot(r, kx(ps.KpMinX), labelY, 0, kKeyLabelHeight, 0, "", label, ps.DrawMode);
    // the lateral names of the strip stand clear of it
    r.keyplanNames.push_back(
        {kx(ps.KpMinX), labelY, kx(ps.KpMinX) + labelWidth, labelY + kKeyLabelHeight / 10});
    const std::string& linetype = r.st.cfg.Cfg[20].Style.str();
    const double x1 = kx(ps.KpMinX), x2 = kx(ps.KpMaxX), y1 = ky(ps.KpMinY), y2 = ky(ps.KpMaxY);
    // These draw the right, left, bottom and top edges in the linetype of item 20.
    LINEplot(r, x2, y2, x2, y1, ps.DrawMode, kKeyplanColour, linetype);
    LINEplot(r, x1, y2, x1, y1, ps.DrawMode, kKeyplanColour, linetype);
    LINEplot(r, x1, y1, x2, y1, ps.DrawMode, kKeyplanColour, linetype);
    LINEplot(r, x1, y2, x2, y2, ps.DrawMode, kKeyplanColour, linetype);
    r.controls.setPplanVisible(true);

    // Only the block target with ExcelNet 0 inserts the block.
    if (ps.DrawMode != kCadBlocks || r.st.run.ExcelNet != 0)
        return;
    cad::Entity block;
    guard(r, [&] {
        // The block's y goes in as 10 y1, and both axes scale by 1 / scale.
        block = r.st.cad.PSpace.InsertBlock({x1 + ps.InsPt.x, 10 * y1 + ps.InsPt.y, 0}, "Keyplan",
                                            1 / scale, 1 / scale, 1, 0);
    });
    if (!block.isNull())
        guard(r, [&] { block.setColor(kKeyplanBlockColour); });
}

// Repeats the walk from x 8.4 and stores each pipe's start x as its Station; PlanPos ends at the
// last position and XFrom ends past the last pipe, plus the gap.
void blksub(model::Tables& t, ProfileState& ps, std::int32_t first, std::int32_t last)
{
    ps.RunX = 8.4F;
    ps.XFrom = ps.RunX;
    for (std::int32_t k = first; k >= last; --k) {
        ps.PlanPos = k;
        const std::int32_t line = model::row(t.Links, k).Order;
        ps.XTo = ps.XFrom + static_cast<float>(along(ps, model::row(t.Lines, line).Length));
        model::row(t.Calc, line).Station = static_cast<float>(ps.XFrom);
        ps.XFrom = ps.XTo;
        if (isLastOfPath(t, line))
            ps.XFrom += gapAlong(ps);
    }
}

} // namespace profile
