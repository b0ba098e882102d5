#include "profile/draw/first_pass.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "network/path_table.h"
#include "platform/cad/block.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"

#include <algorithm>

namespace profile {

namespace {

constexpr float kMaxTxtH = 5;
constexpr std::int32_t kDefaultKeyplanScale = 10;
constexpr double kPathGap = 50;   // m of profile left free after a path's last line
constexpr int kKeyplanColour = 3; // the key-plan frame
constexpr int kKeyplanBlockColour = 8;

// The x step of `metres` of pipe along the strip.
double along(const ProfileState& ps, double metres)
{
    const double dx = metres / ps.HScale;
    return ps.DrawDir == 2 ? -dx : dx;
}

bool isLastOfPath(const model::Tables& t, std::int32_t line)
{
    return network::pathCell(t, model::row(t.Links, line).PathNo, network::kPathLast) == line;
}

bool selected(const ProfileState& ps, std::int32_t k) { return ps.SelLow <= k && k <= ps.SelHigh; }

} // namespace

void clearStripCounts(model::Tables& t)
{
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
        Acc(d, 8) += 1;
        Acc(d, 0) = static_cast<float>(model::roundHalfEven(Acc(d, 0) + l.Length));
        if (model::row(t.Links, line).Down == 0)
            Acc(d, 8) += 1;
        ps.XTo = ps.XFrom + along(ps, l.Length);
        if (selected(ps, k)) {
            if (ps.DrawMode == kScreen)
                r.canvas.box(ps.XFrom - ps.PanX, ps.PanY - 10 * (ps.BaseY + 4.5), ps.XTo - ps.PanX,
                             ps.PanY - 10 * (ps.BaseY + 4.0 * ps.HeightStep + 14),
                             model::AciColor(
                                 model::toInt(model::leadingNumber(r.st.cfg.Cfg[0].Style.str()))));
            ps.SelY = ps.BaseY + 20;
        }
        ps.XFrom = ps.XTo;
        if (isLastOfPath(t, line))
            ps.XFrom += along(ps, kPathGap);
    }
    ps.TxtH = std::min(ps.TxtH, kMaxTxtH);
    if (r.st.run.KeyplanScale == 0)
        r.st.run.KeyplanScale = kDefaultKeyplanScale;
}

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

void keyPlan(Run& r)
{
    ProfileState& ps = r.ps;
    const model::CfgItem& item = r.st.cfg.Cfg[27];
    const double hpos = model::leadingNumber(item.HPos);
    const double rowY = model::leadingNumber(item.RowY.str());
    const double scale = r.st.run.KeyplanScale;
    r.controls.movePplan(hpos - ps.PanX, ps.PanY - rowY - 10 * ps.BaseY - 6);
    ps.KpOffY = ps.KpMaxY / scale - rowY - 10 * ps.BaseY;
    ps.KpOffX = ps.KpMaxX / scale - hpos;
    const auto kx = [&](double x) { return x / scale - ps.KpOffX; };
    const auto ky = [&](double y) { return (y / scale - ps.KpOffY) / 10; };

    txtplot(r, kx(ps.KpMinX), (ps.KpMinY / scale - ps.KpOffY + 20) / 10, 0, 2.5, 0, "",
            "x=" + model::numText(ps.KpMinX) + "  y=" + model::numText(ps.KpMaxY), ps.DrawMode);
    const std::string& linetype = r.st.cfg.Cfg[20].Style.str();
    const double x1 = kx(ps.KpMinX), x2 = kx(ps.KpMaxX), y1 = ky(ps.KpMinY), y2 = ky(ps.KpMaxY);
    LINEplot(r, x2, y2, x2, y1, ps.DrawMode, kKeyplanColour, linetype);
    LINEplot(r, x1, y2, x1, y1, ps.DrawMode, kKeyplanColour, linetype);
    LINEplot(r, x1, y1, x2, y1, ps.DrawMode, kKeyplanColour, linetype);
    LINEplot(r, x1, y2, x2, y2, ps.DrawMode, kKeyplanColour, linetype);
    r.controls.setPplanVisible(true);

    if (ps.DrawMode != kCadBlocks || r.st.run.ExcelNet != 0)
        return;
    cad::Entity block;
    guard(r, [&] {
        block = r.st.cad.PSpace.InsertBlock({x1 + ps.InsPt.x, 10 * y1 + ps.InsPt.y, 0}, "Keyplan",
                                            1 / scale, 1 / scale, 1, 0);
    });
    if (!block.isNull())
        guard(r, [&] { block.setColor(kKeyplanBlockColour); });
}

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
            ps.XFrom += along(ps, kPathGap);
    }
}

} // namespace profile
