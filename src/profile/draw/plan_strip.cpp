/*
 * Lays out the plan strip position by position. scrplan sets the drawing direction and start x,
 * then Plan::runs walks the positions from first down to last. For each pipe it advances XTo by
 * the scaled length and tracks the run's westmost and eastmost lines, the start s and the end e. A
 * run closes at a path's last line or at the strip's end, and in the block target viewport draws
 * from that shared state before the next run starts 50 mm on. Every drawing call goes through
 * attempt, whose PlanEnds unwinds to scrplan.
 */
#include "profile/draw/plan_strip.h"

#include "model/rows.h"
#include "network/path_table.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/utility.h"

#include <cmath>
#include <functional>

namespace profile {

namespace {

constexpr int kPathDirection = 5; // path column: 2 draws right to left
constexpr double kStartX = 8.4;   // m of the strip before the first run
constexpr double kRunGap = 50;    // mm between runs, whatever the scale
constexpr double kMinWidth = 5;   // mm: a narrower run gets no viewport
constexpr std::int32_t kDefaultPlanH = 10;
constexpr double kNameHeight = 0.6;
constexpr std::int32_t kPlanColour = 3;
constexpr double kMaxTextHeight = 0.5;
constexpr double kViewportMargin = 25; // mm added to a viewport's width

// Ends the plan strip.
struct PlanEnds {};

// Runs `op`; a drawing error is shown once and `op` tried once more (a
// missing block once the block set-up made it, shown only if it fails
// again); a lost connection or a second failure ends the plan strip.
void attempt(Run& r, const std::function<void()>& op)
{
    bool shown = false;
    for (int tries = 0;; ++tries) {
        try {
            op();
            return;
        } catch (const cad::Error& e) {
            // When the first try fails on a missing key and a block set-up handler exists, the
            // block is taken as not yet made: cfgplot runs and op is retried with no message. Any
            // other first failure shows its description once.
            const bool setUp = tries == 0 && e.number() == cad::kKeyNotFound && r.cfgplot;
            if (!shown && !setUp) {
                r.out.box(e.description());
                shown = true;
            }
            // A failure on the retry ends the plan strip, and so does a lost connection at any
            // try. After the set-up case, that second failure is the first one shown.
            if (tries > 0 || e.number() == cad::kDisconnected)
                throw PlanEnds{};
            if (setUp)
                r.cfgplot();
        }
    }
}

cad::Point startOf(const model::SewerLine& l) { return {l.X1, l.Y1, 0}; }

struct Plan {
    Run& r;
    // These are the link positions of the current run's lines with the smallest and largest start
    // x. s is the start of the run's first line and e the end of the last line seen.
    std::int32_t minXPos = 0;
    std::int32_t maxXPos = 0;
    cad::Point s;
    cad::Point e;

    const model::SewerLine& at(std::int32_t pos) const
    {
        const model::Tables& t = r.st.tables;
        return model::row(t.Lines, model::row(t.Links, pos).Order);
    }

    // The zoom corners: the westmost line's start (its x the end's when
    // that lies further west) and the eastmost line's start (x and y the
    // end's when they lie further east and north).
    std::pair<cad::Point, cad::Point> corners() const
    {
        const model::SewerLine& a = at(minXPos);
        const model::SewerLine& b = at(maxXPos);
        cad::Point pa = startOf(a);
        if (a.X1 > a.X2)
            pa.x = a.X2;
        cad::Point pb = startOf(b);
        if (b.X1 < b.X2)
            pb.x = b.X2;
        if (b.Y1 < b.Y2)
            pb.y = b.Y2;
        return {pa, pb};
    }

    void viewport(const model::SewerLine& last)
    {
        ProfileState& ps = r.ps;
        auto& planH = r.st.run.PlanH;
        cad::Block& paper = r.st.cad.PSpace;
        attempt(r, [&] { cad::use(r.st.cad.doc).setActiveSpace(0); });
        const double xa = ps.XFrom + ps.InsPt.x;
        const double xb = ps.XTo + ps.InsPt.x;
        const double yc = 10 * (ps.BaseY + 14.0) + planH / 2.0 + 30 + ps.InsPt.y;
        attempt(r, [&] {
            cad::Entity t =
                paper.AddText(last.Latral.str(), {xa + 20, yc + planH / 2.0 + 2, 0}, kNameHeight);
            t.setLayer("Pview");
            t.setColor(kPlanColour);
        });
        double a = 0;
        // a is the plan direction from s to e in degrees. North turns by -a and the viewport
        // twists by -a, so the run lies along the strip.
        attempt(r, [&] { a = cad::use(r.st.cad.doc).Utility().AngleFromXAxis(s, e) * 180 / 3.14; });
        attempt(r, [&] {
            cad::Entity n = paper.InsertBlock({xa + 2, yc + planH / 5.0, 0}, "North", 1, 1, 1,
                                              -3.1416 * a / 180);
            n.setColor(kPlanColour);
            n.setLayer("pview");
        });
        // The default only takes effect from here on: the name and North were placed with planH as
        // it stood.
        if (planH <= 0)
            planH = kDefaultPlanH;
        const double width = std::abs(ps.XTo - ps.XFrom);
        if (width <= kMinWidth)
            return;
        cad::Entity v;
        attempt(r, [&] { v = paper.AddPViewport({(xa + xb) / 2, yc, 0}, width, planH); });
        attempt(r, [&] { v.Display(true); });
        attempt(r, [&] { cad::use(r.st.cad.doc).setMSpace(true); });
        const auto [cornerA, cornerB] = corners();
        attempt(r, [&] { v.setTwistAngle(-3.14159 * a / 180); });
        attempt(r, [&] { cad::use(r.st.cad.acad).ZoomWindow(cornerA, cornerB); });
        attempt(r, [&] { cad::use(r.st.cad.doc).SendCommand("_.PSPACE "); });
        attempt(r, [&] { v.setWidth(v.Width() + kViewportMargin); });
    }

    void runs(std::int32_t first, std::int32_t last)
    {
        ProfileState& ps = r.ps;
        const model::Tables& t = r.st.tables;
        const double sign = ps.DrawDir == 2 ? -1 : 1;
        // Positions count down. Each step moves XTo by the pipe's length over HScale, e.g. 60 m at
        // HScale 500 moves it by 0.12, leftward when DrawDir is 2.
        for (std::int32_t k = first; k >= last; --k) {
            const std::int32_t line = model::row(t.Links, k).Order;
            const model::SewerLine& l = model::row(t.Lines, line);
            if (at(minXPos).X1 > l.X1)
                minXPos = k;
            if (at(maxXPos).X1 < l.X1)
                maxXPos = k;
            ps.XTo += sign * l.Length / ps.HScale;
            e = {l.X2, l.Y2, 0};
            const bool pathEnds =
                network::pathCell(t, model::row(t.Links, line).PathNo, network::kPathLast) == line;
            // A run closes at the last line of its path or at the strip's last position, and only
            // then is its viewport drawn.
            if (!pathEnds && k != last)
                continue;
            if (ps.DrawMode == kCadBlocks)
                viewport(l);
            // The next run starts kRunGap beyond the closed one's end, e.g. XTo 120 gives XFrom =
            // XTo = 170, or 70 when drawing right to left. Its extremes restart at the next
            // position.
            ps.XFrom = ps.XTo + sign * kRunGap;
            ps.XTo = ps.XFrom;
            minXPos = maxXPos = k - 1;
            if (pathEnds && k != last)
                s = startOf(at(k - 1));
        }
    }
};

} // namespace

void scrplan(Run& r, std::int32_t first, std::int32_t last)
{
    if (!r.controls.Check5())
        return;
    if (r.progress.poll()) {
        model::reportCancel(r.out, r.progress);
        return;
    }
    if (r.st.run.ExcelNet == -1)
        return;
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    try {
        const std::int32_t head = model::row(t.Links, first).Order;
        const std::int32_t path = model::row(t.Links, head).PathNo;
        ps.DrawDir = network::pathCell(t, path, kPathDirection) == 2 ? 2 : 1;
        ps.XFrom = ps.XTo = kStartX / ps.HScale;
        Plan plan{r, first, first, startOf(model::row(t.Lines, head)), {}};
        attempt(r, [&] { cad::use(r.st.cad.doc).setActiveSpace(0); });
        plan.runs(first, last);
    } catch (const PlanEnds&) {
        return;
    }
    for (std::int32_t k = first; k >= last; --k)
        if (ps.SelLow <= k && k <= ps.SelHigh)
            ps.SelY = ps.BaseY;
    if (ps.TxtH > kMaxTextHeight)
        ps.TxtH = static_cast<float>(kMaxTextHeight);
}

void planStrip(Run& r) { scrplan(r, r.ps.PosFrom, r.ps.PosTo); }

} // namespace profile
