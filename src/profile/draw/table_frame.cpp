/*
 * Draws a strip's fixed framework: frameEnds fixes the frame's horizontal ends, bandFrame draws
 * the band's outline and its level lines, and for ProfType 2 dataTableFrame draws the table's rows
 * below BaseY. The ends are kept in ProfileState, so TableFrame's call order matters. The label
 * column and its labels appear only at the strip's first pipe, while VLine draws a manhole's axis
 * across the band on its own.
 */
#include "profile/draw/table_frame.h"

#include "model/rows.h"
#include "network/path_table.h"
#include "platform/cad/block.h"
#include "profile/draw/items.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"

namespace profile {

namespace {

constexpr double kLabelColumn = 80; // mm, width of the row-label column
constexpr double kFrameMargin = 10; // mm before the first manhole
constexpr double kFrameTail = 20;   // mm after the last pipe
constexpr int kLabelColour = 3;
constexpr int kRowColour = 2;
constexpr double kLabelHeight = 4;
constexpr std::size_t kTableRows = 16;
// The table's lines take the linetype "1", which names no linetype.
const std::string kTableLinetype = "1";


// The far end of the strip's last pipe from CurLine's upstream end, mm.
double toStripEnd(const Run& r)
{
    const model::Tables& t = r.st.tables;
    const auto line = static_cast<std::int32_t>(r.ps.CurLine);
    const std::int32_t last = model::row(t.Links, r.ps.PosTo).Order;
    // A line's Chainage belongs to its upstream end (KM cells show Chainage - Length downstream),
    // so this spans from CurLine's upstream end to the last line's far end: 300 - 120 + 40 = 220
    // m, 110 mm at HScale 2.
    const double metres = static_cast<double>(model::row(t.Calc, line).Chainage)
                          - model::row(t.Calc, last).Chainage + model::row(t.Lines, last).Length;
    return metres / r.ps.HScale;
}

void frameEnds(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto line = static_cast<std::int32_t>(ps.CurLine);
    const model::LineCalc& c = model::row(t.Calc, line);
    const std::int32_t path = model::row(t.Links, line).PathNo;
    const std::int32_t last = model::row(t.Links, ps.PosTo).Order;
    // Left to right, the frame by default runs Chainage / HScale past the station, plus 20 mm.
    ps.FrameX2 = c.Chainage / ps.HScale + c.Station + kFrameTail;
    // When the strip's last line lies on this path but is not the path's last line, the strip ends
    // first and the frame stops at that line's far end.
    if (model::row(t.Links, last).PathNo == path
        && network::pathCell(t, path, network::kPathLast) != last)
        ps.FrameX2 = toStripEnd(r) + c.Station + kFrameTail;
    // Right to left (DrawDir 2) the frame always starts 10 mm right of RunX and ends at the
    // strip's far end, whatever the path.
    if (ps.DrawDir == 2) {
        ps.FrameX1 = ps.RunX + kFrameMargin;
        ps.FrameX2 = ps.RunX - toStripEnd(r) - kFrameTail;
    } else {
        ps.FrameX1 = c.Station - kFrameMargin;
    }
}

void levelMark(Run& r, double y)
{
    const ProfileState& ps = r.ps;
    guard(r, [&] {
        (void)r.st.cad.PSpace.InsertBlock({ps.FrameX1 + ps.InsPt.x, 10 * y + ps.InsPt.y, 0}, "RL",
                                          1, 1, 1, 0);
    });
}

void bandFrame(Run& r)
{
    ProfileState& ps = r.ps;
    const auto& cfg = r.st.cfg.Cfg;
    const double top = bandTop(ps, ps.BaseY);
    const double frameColour = cfg[kFrameItem].Color;
    LINEplot(r, ps.FrameX1, top, ps.FrameX2, top, ps.DrawMode, frameColour,
             lineType(cfg[kLevelLinesItem]));
    const std::string levelType = lineType(cfg[kPipeItem]);
    // One level line per unit from BaseY to BaseY + 14 + 4 HeightStep, the top at 16 + 4
    // HeightStep drawn before: HeightStep 1 gives 19 lines. LoopI is left one past the last level.
    for (ps.LoopI = 0; ps.LoopI <= 14 + 4 * ps.HeightStep; ++ps.LoopI) {
        const double y = ps.BaseY + ps.LoopI;
        if (isShown(cfg[kLevelLinesItem]))
            LINEplot(r, ps.FrameX1, y, ps.FrameX2, y, ps.DrawMode, cfg[kLevelLinesItem].Color,
                     levelType);
        // In the block target each level also gets an "RL" block at the frame's start.
        if (ps.DrawMode == kCadBlocks)
            levelMark(r, y);
    }
    LINEplot(r, ps.FrameX1, ps.BaseY, ps.FrameX1, top, ps.DrawMode, frameColour, "");
    LINEplot(r, ps.FrameX2, ps.BaseY, ps.FrameX2, top, ps.DrawMode, frameColour, "");
}

void rowLabel(Run& r, double y, const std::string& name)
{
    const ProfileState& ps = r.ps;
    // Inside the 80 mm label column: 4 mm from its outer edge left to right, 14 mm past XFrom
    // right to left.
    const double x = ps.DrawDir == 2 ? ps.XFrom + 14 : ps.XFrom - 76;
    txtplot(r, x, y + 0.3, kLabelColour, kLabelHeight, 0, "S", name, ps.DrawMode);
    // The block target writes each label twice: once in its draw mode with style "S", once more as
    // a plain entity with no style.
    if (ps.DrawMode == kCadBlocks)
        txtplot(r, x, y + 0.3, kLabelColour, kLabelHeight, 0, "", name, kCadEntities);
}

void dataTableFrame(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    // Only the strip's first pipe, the line at PosFrom, draws the label column and its labels.
    const bool first =
        static_cast<std::int32_t>(ps.CurLine) == model::row(t.Links, ps.PosFrom).Order;
    const double outer = ps.DrawDir == 2 ? ps.XFrom + kLabelColumn : ps.XFrom - kLabelColumn;
    auto line = [&](double x1, double y1, double x2, double y2, int colour) {
        LINEplot(r, x1, y1, x2, y2, ps.DrawMode, colour, kTableLinetype);
    };
    double y = ps.BaseY;
    line(ps.XFrom, y, ps.XFrom, y + 10, kLabelColour);
    if (first)
        line(ps.XFrom + kLabelColumn, y, ps.XFrom, y, kLabelColour);
    line(ps.XFrom - kLabelColumn, y, ps.XFrom + kLabelColumn, y, kRowColour);
    for (ps.LoopI = 1; ps.LoopI <= static_cast<std::int16_t>(kTableRows); ++ps.LoopI) {
        const model::CfgItem& item = r.st.cfg.Cfg[static_cast<std::size_t>(ps.LoopI)];
        if (!isShown(item))
            continue;
        // Rows stack downward from BaseY; y ends at BaseY less tableHeight, where the closing
        // verticals stop.
        y -= item.RowH;
        if (first)
            line(outer, y, ps.XFrom, y, kLabelColour);
        line(ps.FrameX1, y, ps.FrameX2, y, kRowColour);
        if (first)
            rowLabel(r, y, item.Name.trimmed());
    }
    if (first)
        line(outer, y, outer, ps.BaseY, kLabelColour);
    line(ps.FrameX1, y, ps.FrameX1, ps.BaseY, kRowColour);
    line(ps.FrameX2, y, ps.FrameX2, ps.BaseY, kRowColour);
}

} // namespace

double bandTop(const ProfileState& ps, double baseY) { return baseY + 16 + 4.0 * ps.HeightStep; }

double tableHeight(const Run& r)
{
    double rows = 0;
    for (std::size_t i = 1; i <= kTableRows; ++i)
        if (isShown(r.st.cfg.Cfg[i]))
            rows += r.st.cfg.Cfg[i].RowH;
    return rows;
}

void VLine(Run& r)
{
    ProfileState& ps = r.ps;
    const model::CfgItem& item = r.st.cfg.Cfg[kAxisItem];
    ps.AxisY0 = ps.BaseY;
    const double foot = ps.ProfType == 1.0 ? ps.AxisY0 - 3 : ps.AxisY0;
    LINEplot(r, ps.VLineX, ps.AxisY0 + 16 + 4.0 * ps.HeightStep, ps.VLineX, foot, ps.DrawMode,
             item.Color, lineType(item));
}

void TableFrame(Run& r)
{
    frameEnds(r);
    bandFrame(r);
    // frameEnds must come first, since both frame drawers read FrameX1 and FrameX2.
    if (r.ps.ProfType == 2.0)
        dataTableFrame(r);
}

} // namespace profile
