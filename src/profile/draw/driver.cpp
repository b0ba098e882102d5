#include "profile/draw/driver.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "network/path_table.h"
#include "profile/draw/first_pass.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/left_out.h"
#include "profile/draw/overlays.h"
#include "profile/draw/position_setup.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"
#include "profile/draw/table_frame.h"

#include <limits>
#include <stdexcept>
#include <tuple>

namespace profile {

namespace {

void call(Run& r, const Step& step)
{
    if (step)
        guard(r, [&] { step(r); });
}

void axisAt(Run& r, double x)
{
    r.ps.VLineX = x;
    call(r, r.steps.vline);
}

// Runs `step` with the band's lines cut at the band's foot, however it ends.
void inBand(Run& r, const Step& step)
{
    struct Foot {
        Run& r;
        explicit Foot(Run& run) : r(run) { r.bandFoot = r.ps.BaseY; }
        ~Foot() { r.bandFoot = -std::numeric_limits<double>::infinity(); }
        Foot(const Foot&) = delete;
        Foot& operator=(const Foot&) = delete;
    } foot(r);
    call(r, step);
}

constexpr double kOverBand = 2.5;  // level units of texts over a band's top

void moveOnAfterRun(ProfileState& ps)
{
    const double gap = pathGap(ps.HScale);
    ps.RunX = static_cast<float>(ps.RunX + (ps.DrawDir == 2 ? -gap : gap));
}

// The steps of one position, in their order.
// Returns false when the strip ends at this position.
bool drawPosition(Run& r, std::int32_t pos)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    ps.DrawPos = pos;
    guard(r, [&] { startPosition(r); });
    const auto line = static_cast<std::int32_t>(ps.CurLine);
    const model::LineLink links = model::row(t.Links, line);
    const model::SewerLine& l = model::row(t.Lines, line);
    const bool firstOfPath = network::pathCell(t, links.PathNo, network::kPathFirst) == line;
    const bool pathStart = firstOfPath || pos == ps.PosFrom;

    keyplanPipe(r);
    if (pathStart)
        keyplanName(r, ps.DrawMode);
    if (pathStart && ps.DrawMode == kCadBlocks && r.st.run.ExcelNet == 0)
        sheetMarks(r);
    if (links.Up == 0 || pos == ps.PosFrom)
        guard(r, [&] { scanBaseShift(r); });
    if (pathStart) {
        guard(r, [&] { startGround(r); });
        call(r, r.steps.elv);
    }
    guard(r, [&] { setDatum(r); });
    call(r, r.steps.vline);
    guard(r, [&] { placeOverlays(r); });
    if (pathStart)
        call(r, r.steps.tableFrame);
    bool outOfRange = false;
    if (r.steps.outOfRange)
        guard(r, [&] { outOfRange = r.steps.outOfRange(r); });
    if (outOfRange)
        return false;
    inBand(r, r.steps.breaks);
    axisAt(r, ps.XFrom);
    const double dx = l.Length / ps.HScale;
    ps.XTo = ps.XFrom + (ps.DrawDir == 2 ? -dx : dx);
    r.places.station(ps.XFrom);
    r.places.station(ps.XTo);
    inBand(r, r.steps.lines);
    inBand(r, r.steps.pipeLabels);
    ps.RunX = static_cast<float>(ps.XTo);
    // The scale of the station was drawn with the path start above.
    if (pos == ps.PosFrom && links.Up != 0 && links.OutUp == 0) {
        inBand(r, r.steps.fromSheet);
        call(r, r.steps.lastStation);
    } else if (firstOfPath) {
        call(r, r.steps.lastStation);
        inBand(r, r.steps.headWall);
    }
    if (links.OutUp > 0)
        inBand(r, r.steps.outerFrom);
    // the downstream end of a run: the strip's last pipe, or the next
    // position holds no line this one drains into
    if (pos == ps.PosTo
        || (model::row(t.Links, pos - 1).Order != links.Down && links.OutDown == 0)) {
        axisAt(r, ps.XTo);
        inBand(r, r.steps.runEnd);
        moveOnAfterRun(ps);
    }
    if (links.OutDown > 0) {
        axisAt(r, ps.XTo);
        inBand(r, r.steps.outerDown);
        moveOnAfterRun(ps);
    }
    call(r, r.steps.levelLabels);
    // The block target puts the table's values into its blocks.
    if (ps.DrawMode == kCadBlocks)
        call(r, r.steps.tableBlocks);
    else if (ps.ProfType == 2.0)
        call(r, r.steps.tableRows);
    call(r, r.steps.notes);
    ps.GroundY = ps.GrDownRel;
    return true;
}

// One strip: the Esc poll, the first pass and key plan, the positions.
void Main(Run& r)
{
    if (r.progress.poll()) {
        model::reportCancel(r.out, r.progress);
        throw StopRun{RunEnd::Cancelled};
    }
    guard(r, [&] { firstPass(r); });
    keyPlan(r);
    for (std::int32_t pos = r.ps.PosFrom; pos >= r.ps.PosTo; --pos)
        if (!drawPosition(r, pos))
            break;
    placeWaitingTexts(r);
}

// The texts of one drawing of a sheet are placed among each other
// (text_places.h) from its start to its end, however it ends.
class PlacingTexts {
public:
    explicit PlacingTexts(Run& r) : m_r(r) { m_r.places.placing(true); }
    ~PlacingTexts() { m_r.places.placing(false); }
    PlacingTexts(const PlacingTexts&) = delete;
    PlacingTexts& operator=(const PlacingTexts&) = delete;

private:
    Run& m_r;
};

// The strip's plan strip and, in the block target, its sheet frame.
void afterStrip(Run& r)
{
    call(r, r.steps.planStrip);
    if (r.ps.DrawMode == kCadBlocks)
        call(r, r.steps.frame);
}

// The sheet reference and package texts under strip 2.
void sheetRefs(Run& r, std::int32_t first1)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const std::int32_t line = model::row(t.Links, first1).Order;
    ps.SheetRef = "DWG#(" + model::singleText(model::row(t.Calc, line).Sheet + ps.SheetBase) + ")";
    txtplot(r, 5, -3, 0, 0.4, -0.3, "", ps.SheetRef, ps.DrawMode);
    txtplot(r, 5, -6, 0, 0.4, -0.3, "", model::printNum(model::row(t.Lines, line).Package),
            ps.DrawMode);
}

} // namespace

void escAfterBlock(Run& r)
{
    if (!r.progress.poll())
        return;
    r.progress.clear();
    throw StopRun{RunEnd::Cancelled};
}

RunEnd scrp(Run& r, std::int32_t last1, std::int32_t first1, std::int32_t last2,
            std::int32_t first2)
{
    ProfileState& ps = r.ps;
    const PlacingTexts placing(r);
    const std::int16_t target = ps.DrawMode;
    r.stripLeftOut.clear();
    r.sheetLeftOut.clear();
    r.notes = {};
    try {
        r.markNo = 0;
        ps.TxtH =
            ps.DrawMode == kScreen && (ps.ProfType == 1.0 || ps.ProfType == 2.0) ? 3.0F : 2.5F;
        const double styleHeight = model::leadingNumber(r.st.cfg.Cfg[1].Style.str());
        if (ps.DrawMode == kCadEntities && styleHeight > 0 && styleHeight < 0.5)
            ps.TxtH = static_cast<float>(styleHeight);
        const float textHeight = ps.TxtH;
        r.controls.setLabel10("0");

        float base1 = ps.BaseY;
        if (r.controls.Check5() && !r.controls.Check4())
            base1 = static_cast<float>(r.st.run.PlanH / 20.0 + 58.2 + 4 * ps.HeightStep);
        else if (!r.controls.Check5() && !r.controls.Check4())
            base1 = static_cast<float>(58.2 + 8 * ps.HeightStep);
        const auto base2 = static_cast<float>(18 + 4 * ps.HeightStep);
        r.strips.clear();
        guard(r, [&] {
            for (const auto& [first, last, base] :
                 {std::tuple{first1, last1, base1}, std::tuple{first2, last2, base2}})
                if (last > 0)
                    for (const SheetBox& b : stripBoxes(r, first, last, base))
                        r.strips.push_back(b);
        });

        // the notes under the first strip's table keep over the second strip
        r.notesFloor = last2 > 0 ? bandTop(ps, base2) + kOverBand
                                 : -std::numeric_limits<double>::infinity();
        if (last1 > 0) {
            ps.PosFrom = first1;
            ps.PosTo = last1;
            clearStripCounts(r.st.tables);
            ps.BaseY = base1;
            Main(r);
            afterStrip(r);
        }
        if (last2 > 0) {
            ps.PosFrom = first2;
            ps.PosTo = last2;
            ps.BaseY = base2;
            // The plan strip of the first strip leaves the text height at
            // 0.5 at most: the second strip's labels stood 0.5 mm high and
            // the two inverts of a manhole over each other in the table.
            ps.TxtH = textHeight;
            r.notesFloor = -std::numeric_limits<double>::infinity();
            clearStripCounts(r.st.tables);
            if (ps.ShowRefs)
                guard(r, [&] { sheetRefs(r, first1); });
            Main(r);
            afterStrip(r);
        }
        // a measuring pass draws nothing
        if (target > kScreen && !(target == kDxfFile && r.dxf.measuring()) && last1 > 0)
            logLeftOut(r, printedSheet(r, model::row(r.st.tables.Links, first1).Order));
        if (ps.DrawMode > kScreen)
            ps.DrawMode = kScreen;
        return RunEnd::Done;
    } catch (const StopRun& stop) {
        return stop.end;
    } catch (const std::logic_error& e) { // a position or line outside the tables
        reportRunError(r, e.what());
    } catch (const cad::Error& e) {
        reportRunError(r, e.description());
    }
    return RunEnd::Failed;
}

RunEnd RedrawProfile(Run& r)
{
    hideOverlays(r.controls);
    r.canvas.clear();
    const RunEnd end = scrp(r, r.ps.Start1, r.ps.End1, r.ps.Start2, r.ps.End2);
    r.ps.Scroll1Ref = r.controls.VScroll1();
    r.ps.Scroll2Ref = r.controls.VScroll2();
    return end;
}

} // namespace profile
