#include "profile/draw/downstream.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "network/path_table.h"
#include "profile/draw/elevation_scale.h"
#include "profile/draw/items.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/pipe_geometry.h"
#include "profile/draw/position_setup.h"
#include "profile/draw/primitives.h"

#include <algorithm>
#include <limits>

namespace profile {

namespace {

constexpr int kPumpColour = 14;
constexpr double kWallClear = 2;      // mm from the manhole's axis to a text beside it
constexpr double kScaleClear = 1;     // mm before the level numbers of the next path
constexpr double kBandTopClear = 0.2; // y under the band's top line for the station label

// How far right the texts at a run's end may reach: short of the level
// numbers of the path that follows in the strip, left to right; no limit at
// the strip's end or right to left, where the texts run back over the pipe.
double textsReach(const Run& r)
{
    const ProfileState& ps = r.ps;
    const auto pos = static_cast<std::int32_t>(ps.DrawPos);
    if (ps.DrawDir == 2 || pos <= ps.PosTo)
        return std::numeric_limits<double>::infinity();
    const model::Tables& t = r.st.tables;
    const model::SewerLine& next = model::row(t.Lines, model::row(t.Links, pos - 1).Order);
    return scaleStart(ps, ps.XTo + pathGap(ps.HScale), standingLevel(next)) - kScaleClear;
}

// x of a text (height h) beside the connection line at a run's end: `x` as
// placed, moved back toward the manhole (not onto its wall) as far as it
// takes to end within `reach`.
double besideEnd(const ProfileState& ps, double x, const std::string& text, double h, double reach)
{
    return std::clamp(reach - textLength(text, h), std::min(ps.XTo + kWallClear, x), x);
}

// The far end and the crown at the manhole of a connection line of line p leaving at
// NextInvRel; StubInvY set by the caller.
void connectionShape(ProfileState& ps, const model::SewerLine& p)
{
    ps.StubAngle = pipeAngle(p);
    ps.StubCrownMh = ps.NextInvRel + pipeThickness(p) - 2.0 * p.Slope;
    ps.StubCrownY = ps.StubInvY + pipeThickness(p);
    ps.StubEndX = static_cast<float>(ps.DrawDir == 2 ? ps.XTo - 12 : ps.XTo + 10);
    ps.LabelX = ps.DrawDir == 2 ? ps.XTo - 5 : ps.XTo + 5;
}

// The lowest text of a connection line at a run's end stands this far under
// its invert (the sheet reference or package).
constexpr double kLowestText = 1.3;

// The diameter and slope texts of a connection line of line p at x.
void connectionTexts(Run& r, const model::SewerLine& p, double x,
                     std::vector<ConnectionText>& texts)
{
    ProfileState& ps = r.ps;
    const double reach = textsReach(r);
    const double lift = connectionTextLift(ps, kLowestText);
    const auto& cfg = r.st.cfg.Cfg;
    ps.StubDiaText = diaText(ps, p);
    ps.SheetRef = slopeText(ps, p);
    if (isShown(cfg[kDiaItem]))
        texts.push_back({"DIA", ps.StubDiaText, besideEnd(ps, x, ps.StubDiaText, ps.TxtH, reach),
                         ps.StubCrownY + 1 + lift, cfg[kDiaItem].Color, ps.TxtH});
    if (isShown(cfg[kSlopeItem]))
        texts.push_back({"SLOPE", ps.SheetRef, besideEnd(ps, x, ps.SheetRef, ps.TxtH, reach),
                         ps.StubCrownY + 0.5 + lift, cfg[kSlopeItem].Color, ps.TxtH});
}

std::string sheetRefOf(const Run& r, std::int32_t line)
{
    return "DWG# " + bareNumber(printedSheet(r, line));
}

// The texts of the connection line to line d at a run's end; in the block
// target in "NEXT-Last", its package and sheet reference always.
void toTexts(Run& r, std::int32_t d, const model::SewerLine& p)
{
    ProfileState& ps = r.ps;
    const double reach = textsReach(r);
    const bool named = isShown(r.st.cfg.Cfg[kNameItem]);
    const std::string suffix =
        ps.ShowPathNo == 1.0 ? "(" + bareNumber(model::row(r.st.tables.Links, d).PathNo) + ")" : "";
    const std::string to = "TO " + p.To.trimmed() + suffix;
    const double lift = connectionTextLift(ps, kLowestText);
    std::vector<ConnectionText> texts;
    if (named)
        texts.push_back({"MH", to, besideEnd(ps, ps.LabelX + ps.TxtH / 2, to, ps.TxtH, reach),
                         ps.StubInvY - 0.7 + lift, static_cast<double>(ps.TxtColor), ps.TxtH});
    connectionTexts(r, p, ps.LabelX + 2, texts);
    ps.SheetRef = sheetRefOf(r, d);
    if (model::hasLetter(p.Status.str(), 'F') && named)
        txtplot(r, ps.XTo - 3 - ps.TxtH, ps.CrownDownRel + 0.2, kPumpColour, ps.TxtH, 90, "",
                "Pump St.", ps.DrawMode, kLabelText);
    // the block's sheet reference is filled always, where the line and text
    // target writes it (at its place in the block it stood over the "TO" name)
    if ((ps.ShowRefs && named) || ps.DrawMode == kCadBlocks)
        texts.push_back({"DWG", ps.SheetRef,
                         besideEnd(ps, ps.LabelX + ps.TxtH / 2, ps.SheetRef, ps.TxtH, reach),
                         ps.StubInvY - kLowestText + lift, static_cast<double>(ps.TxtColor),
                         ps.TxtH});
    cad::Entity block;
    std::vector<std::pair<std::string, std::string>> others{{"PACK", model::printNum(p.Package)}};
    if (ps.DrawMode == kCadBlocks)
        block = connectionBlock(r, "NEXT-Last", ps.XTo, ps.StubCrownY + lift);
    connectionLabels(r, block, texts, others);
}

} // namespace

void runEnd(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto cur = static_cast<std::int32_t>(ps.CurLine);
    const model::LineLink& k = model::row(t.Links, cur);
    const std::int32_t d = k.Down;
    const model::SewerLine& p = model::row(t.Lines, d);
    ps.StubInvY =
        model::hasLetter(p.Status.str(), 'F') ? ps.NextInvRel : ps.NextInvRel - 10.0 * p.Slope;
    connectionShape(ps, p);
    if (ps.DrawDir == 2)
        connectionLine(r, ps.XTo - 1, ps.GrDownRel, ps.XTo - 1, ps.StubCrownMh);
    else
        connectionLine(r, ps.XTo + 1, ps.NextInvRel, ps.XTo + 1, ps.GrDownRel);
    // An outlet leaves into no pipe: its manhole is closed, nothing named.
    if (d > 0) {
        const double side = ps.DrawDir == 2 ? 1 : -1;
        const double wallX = ps.XTo - side;
        connectionLine(r, ps.XTo + side, ps.NextInvRel, ps.StubEndX, ps.StubInvY);
        connectionLine(r, wallX, ps.StubCrownMh, ps.StubEndX, ps.StubCrownY);
        toTexts(r, d, p);
    }
    ps.StaLabel = cur == network::pathCell(t, k.PathNo, network::kPathLast)
                      ? " 0+00"
                      : model::StaText(model::row(t.Calc, d).Chainage);
    const model::CfgItem& station = r.st.cfg.Cfg[kStationItem];
    if (ps.ProfType == 1.0 && isShown(station)) {
        // upright inside the band, ending under its top line (the taller
        // screen text read " 0+00" across it)
        const double top = ps.BaseY + 16 + 4.0 * ps.HeightStep - kBandTopClear;
        const double y =
            std::min(ps.BaseY + 12.2 + ps.TxtH, top - textLength(ps.StaLabel, ps.TxtH) / 10);
        txtplot(r, ps.XTo + 4 + ps.TxtH / 2, y, station.Color, ps.TxtH, 90, "", ps.StaLabel,
                ps.DrawMode, manholeLabel(kStationLabels));
    }
}

void outerDown(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const std::int32_t o = model::row(t.Links, static_cast<std::int32_t>(ps.CurLine)).OutDown;
    const model::SewerLine& q = model::row(t.OuterLines, o);
    ps.StubInvY = ps.NextInvRel - 10.0 * q.Slope;
    connectionShape(ps, q);
    connectionLine(r, ps.XTo + 1, ps.GrDownRel, ps.XTo + 1, ps.StubCrownMh);
    connectionLine(r, ps.XTo - 1, ps.NextInvRel, ps.StubEndX, ps.StubInvY);
    connectionLine(r, ps.XTo + 1, ps.StubCrownMh, ps.StubEndX, ps.StubCrownY);
    const bool named = isShown(r.st.cfg.Cfg[kNameItem]);
    const double reach = textsReach(r);
    const std::string to = "TO " + q.To.trimmed();
    const double lift = connectionTextLift(ps, kLowestText);
    std::vector<ConnectionText> texts;
    if (named)
        texts.push_back({"MH", to, besideEnd(ps, ps.StubEndX + ps.TxtH / 2, to, ps.TxtH, reach),
                         ps.StubInvY - 0.7 + lift, static_cast<double>(ps.TxtColor), ps.TxtH});
    connectionTexts(r, q, ps.StubEndX + 2, texts);
    ps.SheetRef = "Package " + entityPackage(r, t.nL + o, "package");
    if (named)
        texts.push_back(
            {"PACK", ps.SheetRef, besideEnd(ps, ps.LabelX + 2, ps.SheetRef, ps.TxtH, reach),
             ps.StubInvY - kLowestText + lift, static_cast<double>(ps.TxtColor), ps.TxtH});
    connectionLabels(r, {}, texts, {});
}

} // namespace profile
