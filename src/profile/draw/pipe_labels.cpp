/*
 * Draws the connection lines and labels at a pipe's ends. pipeLabels sets the diameter and slope
 * text forms, then draws branches joining at the downstream manhole and outer lines at the
 * upstream one. fromSheet, outerFrom and headWall draw the upstream end. upstreamStub writes
 * PipeAng, the Stub fields, LabelX, StubDiaText and SheetRef into ProfileState, and underStub and
 * the callers read these afterwards, so the stub must be drawn first.
 */
#include "profile/draw/pipe_labels.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "profile/draw/branches.h"
#include "profile/draw/items.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/pipe_geometry.h"
#include "profile/draw/primitives.h"

namespace profile {

namespace {

// A second branch takes the opposite sign, so the two branches stand on either side.
constexpr double kBranchSide = 0.7;

const model::SewerLine& pipe(const Run& r)
{
    return model::row(r.st.tables.Lines, static_cast<std::int32_t>(r.ps.CurLine));
}

// How far the lowest text of an upstream connection line (its sheet
// reference or package) stands under its invert.
double lowestText(const ProfileState& ps) { return 1 + ps.TxtH; }

// +1: the upstream side lies right of the manhole (DrawDir 2), else -1.
double upstreamSide(const ProfileState& ps) { return ps.DrawDir == 2 ? 1 : -1; }

// The lines of the connection line of line u arriving at the upstream
// manhole; its name, diameter and slope texts.
std::vector<ConnectionText> upstreamStub(Run& r, const model::SewerLine& u)
{
    ProfileState& ps = r.ps;
    const auto& cfg = r.st.cfg.Cfg;
    const double s = upstreamSide(ps);
    const double dia = u.Dia / 1000.0;
    ps.PipeAng = pipeAngle(u);
    // For example, u.InvDown 10.30 and InvUp 10.10 give a drop of 0.20. With slope 0.005, the
    // stub's far invert then stands 0.05 + 0.20 above InvUpRel.
    ps.StubDrop = u.InvDown - pipe(r).InvUp;
    ps.StubInvY = ps.InvUpRel + 10.0 * u.Slope + ps.StubDrop;
    ps.StubCrownY = ps.StubInvY + pipeThickness(u);
    // The wall stands 1 mm from the manhole on the upstream side, and the stub reaches 10 mm out.
    const double wall = ps.XFrom + s;
    const double end = ps.XFrom + 10 * s;
    // Four lines are drawn: the wall from ground down to the stub's crown, the stub's invert and
    // crown out to its end, and the drop from this pipe's invert up to the stub's invert.
    connectionLine(r, wall, ps.GroundY, wall, ps.InvUpRel + dia + ps.StubDrop);
    connectionLine(r, wall, ps.InvUpRel + ps.StubDrop, end, ps.StubInvY);
    connectionLine(r, wall, ps.InvUpRel + ps.StubDrop + dia, end, ps.StubCrownY);
    connectionLine(r, wall, ps.InvUpRel, wall, ps.InvUpRel + ps.StubDrop);
    ps.LabelX = ps.XFrom + 18 * s;

    const double h = ps.TxtH - 0.5;
    const double lift = connectionTextLift(ps, lowestText(ps));
    std::vector<ConnectionText> texts;
    if (isShown(cfg[kNameItem]))
        texts.push_back({"MH", "FROM " + u.From.trimmed(), ps.LabelX,
                         ps.StubInvY - 0.6 + ps.TxtH / 2 + lift, static_cast<double>(ps.TxtColor),
                         h});
    ps.StubDiaText = diaText(ps, u);
    // SheetRef is overwritten here, and the slope text below copies it before fromSheet or
    // outerFrom replace it with a reference.
    ps.SheetRef = slopeText(ps, u);
    if (isShown(cfg[kDiaItem]))
        texts.push_back({"DIA", ps.StubDiaText, ps.LabelX, ps.StubCrownY + 1 - ps.TxtH + lift,
                         cfg[kDiaItem].Color, h});
    if (isShown(cfg[kSlopeItem]))
        texts.push_back({"SLOPE", ps.SheetRef, ps.LabelX, ps.StubCrownY + 0.4 - ps.TxtH + lift,
                         cfg[kSlopeItem].Color, h});
    return texts;
}

// The text under the connection line's invert: a sheet reference or a
// package (its tag in a connection block).
void underStub(Run& r, std::vector<ConnectionText>& texts, const std::string& tag)
{
    ProfileState& ps = r.ps;
    if (isShown(r.st.cfg.Cfg[kNameItem]))
        texts.push_back({tag, ps.SheetRef, ps.LabelX,
                         ps.StubInvY - lowestText(ps) + connectionTextLift(ps, lowestText(ps)),
                         static_cast<double>(ps.TxtColor), ps.TxtH - 0.5});
}

} // namespace

void pipeLabels(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    // Screen texts use the plain suffix. Targets above kScreen get the "%%c" diameter code, while
    // those below keep whatever DiaPrefix held.
    if (ps.DrawMode == kScreen) {
        ps.DiaPrefix.clear();
        ps.SlopeSuffix = "%o";
    } else {
        if (ps.DrawMode > kScreen)
            ps.DiaPrefix = "%%c";
        ps.SlopeSuffix = " o/oo";
    }
    const auto cur = static_cast<std::int32_t>(ps.CurLine);
    const model::LineLink k = model::row(t.Links, cur);
    const auto next = static_cast<std::int32_t>(ps.DrawPos) - 1;
    // Branches are drawn only when the line at Links row DrawPos - 1 has the Order this pipe flows
    // down to.
    if (k.Down != model::row(t.Links, next).Order)
        return;
    // The branch's side, invert relative to Datum and line are also written to the state before
    // the call.
    auto branch = [&](std::int32_t line, double invDown, double side, double x, bool outer) {
        ps.BranchSide = side;
        ps.BranchInvRel = invDown - ps.Datum;
        ps.BranchLine = line;
        const BranchCall call{line, x, ps.BranchInvRel, side};
        if (outer)
            from8sub(r, call);
        else
            fromsub(r, call);
    };
    // A third joining line is drawn only alongside a second; the same holds for the outer lines.
    if (k.Join2 > 0) {
        branch(k.Join2, model::row(t.Lines, k.Join2).InvDown, kBranchSide, ps.XTo, false);
        if (k.Join3 > 0)
            branch(k.Join3, model::row(t.Lines, k.Join3).InvDown, -kBranchSide, ps.XTo, false);
    }
    if (k.OutUp2 > 0) {
        branch(k.OutUp2, model::row(t.OuterLines, k.OutUp2).InvDown, kBranchSide, ps.XFrom, true);
        if (k.OutUp3 > 0)
            branch(k.OutUp3, model::row(t.OuterLines, k.OutUp3).InvDown, -kBranchSide, ps.XFrom,
                   true);
    }
}

void fromSheet(Run& r)
{
    ProfileState& ps = r.ps;
    const std::int32_t up = model::row(r.st.tables.Links, static_cast<std::int32_t>(ps.CurLine)).Up;
    const model::SewerLine& u = model::row(r.st.tables.Lines, up);
    std::vector<ConnectionText> texts = upstreamStub(r, u);
    const std::string sheet = bareNumber(printedSheet(r, up));
    // With references off, the screen and file targets show no sheet reference at all.
    if (ps.ShowRefs) {
        ps.SheetRef = "DWG#(" + sheet + ")";
        underStub(r, texts, "DWG");
    }
    // In the block target "NEXT-LAST" takes the texts where the other
    // targets write them, its sheet reference always.
    cad::Entity block;
    // The package always goes to the block's attributes; the reference joins them only when it is
    // not already among the texts.
    std::vector<std::pair<std::string, std::string>> others{{"PACK", model::printNum(u.Package)}};
    if (ps.DrawMode == kCadBlocks) {
        block = connectionBlock(r, "NEXT-LAST", ps.XFrom,
                                ps.StubCrownY + connectionTextLift(ps, lowestText(ps)));
        ps.SheetRef = "DWG# " + sheet;
        if (!ps.ShowRefs)
            others.emplace_back("DWG", ps.SheetRef);
    }
    connectionLabels(r, block, texts, others);
}

void headWall(Run& r)
{
    const ProfileState& ps = r.ps;
    // A head wall is a single line, from ground to the invert, 1 mm on the upstream side.
    const double x = ps.XFrom + upstreamSide(ps);
    connectionLine(r, x, ps.GroundY, x, ps.InvUpRel);
}

void outerFrom(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const std::int32_t outer = model::row(t.Links, static_cast<std::int32_t>(ps.CurLine)).OutUp;
    std::vector<ConnectionText> texts = upstreamStub(r, model::row(t.OuterLines, outer));
    // Outer lines follow the nL network lines in the entity numbering, hence the offset.
    ps.SheetRef = "Pacage " + entityPackage(r, t.nL + outer, "package");
    underStub(r, texts, "PACK");
    connectionLabels(r, {}, texts, {});
}

} // namespace profile
