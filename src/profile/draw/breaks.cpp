/*
 * Decides before each pipe whether the profile is cut, and draws the cut when it is. breaks runs
 * the ground test first and then the invert test through invertBreaks, passing each the level at
 * the far manhole through EndLevel. profileBreak draws cut marks on the pipe with the old datum,
 * then moves GroundY, Datum and InvUpRel onto a new datum. On that datum it draws a short
 * elevation scale and cut marks on the upstream pipe. The shared ProfileState carries the new
 * datum into every later step.
 */
#include "profile/draw/breaks.h"

#include "model/rows.h"
#include "network/path_table.h"
#include "profile/draw/elevation_scale.h"
#include "profile/draw/items.h"
#include "profile/draw/pipe_geometry.h"
#include "profile/draw/position_setup.h"
#include "profile/draw/primitives.h"

#include <cmath>

namespace profile {

void profileBreak(Run& r, BreakKind kind)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto c = static_cast<std::int32_t>(ps.CurLine);
    const model::SewerLine& pipe = model::row(t.Lines, c);
    const model::SewerLine& up = model::row(t.Lines, model::row(t.Links, c).Up);
    const model::CfgItem& wall = r.st.cfg.Cfg[kPipeItem];
    const bool walls = isShown(wall);
    const double tick = r.st.cfg.Cfg[0].VSpace2;
    const double x0 = ps.XTo;
    // The cut marks reach 0.5 past x0 for a ground break and 5 past it for an invert break.
    const double tickEnd = kind == BreakKind::Ground ? 0.5 : 5;
    auto line = [&](double x1, double y1, double x2, double y2, bool isWall) {
        if (isWall)
            LINEplot(r, x1, y1, x2, y2, ps.DrawMode, wall.Color, lineType(wall));
        else
            LINEplot(r, x1, y1, x2, y2, ps.DrawMode, tick, "");
    };

    // Invert i and crown k are on the old datum, before GroundY and Datum are replaced; each mark
    // runs down the slope to j.
    const double i = pipe.InvUp - ps.Datum;
    const double k = i + pipeThickness(pipe) - 2.0 * pipe.Slope;
    const double j = i - 7.0 * pipe.Slope;
    if (walls)
        line(x0 + 1, ps.GroundY, x0 + 1, k, true);
    line(x0 - 1, i, x0 + tickEnd, j, false);
    line(x0 + 1, k, x0 + tickEnd, j + pipeThickness(pipe), false);

    const double ground = standingLevel(pipe);
    const double fraction = ground - std::trunc(ground);
    // The datum is ground less GroundY, which is trunc(ground) - BaseY - 10 (or 15) - 4
    // HeightStep. For example, ground 123.45 with BaseY 20, HeightStep 2 and a ground break gives
    // GroundY 38.45 and Datum 85.
    ps.GroundY = ps.BaseY + (kind == BreakKind::Ground ? 10 : 15) + fraction + 4.0 * ps.HeightStep;
    ps.Datum = ground - ps.GroundY;
    ps.InvUpRel = pipe.InvUp - ps.Datum;
    // The scale is drawn at XFrom on the new datum just set.
    elvsub(r, {c, ps.XFrom, ps.GroundY, true, false});

    const double i2 = up.InvDown - ps.Datum;
    const double k2 = i2 + pipeThickness(up);
    const double j2 = i2 + 5.0 * up.Slope;
    if (walls) {
        line(x0 - 1, i2, x0 - 1, ps.InvUpRel, true);
        line(x0 - 1, k2, x0 - 1, ps.GroundY, true);
    }
    line(x0 - 1, i2, x0 - 0.5, j2, false);
    line(x0 - 1, k2, x0 - 0.5, j2 + pipeThickness(up), false);
    // The fill spans from InvDownRel, left by the previous pipe, down to the upstream invert on
    // the new datum, only when InvDownRel stands above it.
    if (ps.InvDownRel > i2) {
        const double y3 = i2 - 1.5 * up.Slope;
        solid(r, x0 - 1, x0 - 1, x0 + 0.5, x0 + 0.5, ps.InvDownRel, i2, y3, y3, ps.DrawMode);
    }
}

void breaks(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto c = static_cast<std::int32_t>(ps.CurLine);
    const model::LineLink& links = model::row(t.Links, c);
    // The first line of a path starts its own ground and datum, so it never breaks.
    if (network::pathCell(t, links.PathNo, network::kPathFirst) == c)
        return;
    const model::SewerLine& pipe = model::row(t.Lines, c);
    const model::SewerLine& next = model::row(t.Lines, links.Down);
    if (static_cast<std::int32_t>(ps.DrawPos) == ps.PosFrom) {
        ps.XTo = ps.XFrom;
        ps.InvDownRel = model::row(t.Lines, links.Up).InvDown - ps.Datum;
    }
    const double band = 4.0 * ps.HeightStep;
    // EndLevel holds the ground level here and is then overwritten with the leaving invert for the
    // invert test.
    ps.EndLevel = links.Down > 0 ? next.GrUp : pipe.GrDown;
    // With HeightStep 2, the ground break happens once the ground stands more than 26 over BaseY.
    if (ps.EndLevel - ps.Datum - ps.BaseY > 18 + band)
        profileBreak(r, BreakKind::Ground);
    ps.EndLevel = links.Down > 0 ? next.InvUp : pipe.InvDown;
    if (invertBreaks(ps, pipe, ps.EndLevel))
        profileBreak(r, BreakKind::Invert);
}

bool invertBreaks(const ProfileState& ps, const model::SewerLine& pipe, double leaving)
{
    // The lowest the pipe draws: its inverts and the drop wall at its far
    // manhole down to the invert leaving it.
    const double own = std::min(pipe.InvUp, pipe.InvDown);
    const double lowest = std::min(own, leaving);
    // The profile does not break while the lowest point stays at or above the band's foot.
    if (lowest - ps.Datum >= ps.BaseY)
        return false;
    // After the break the pipe's ground stands 15 over the band's foot.
    const double ground = standingLevel(pipe);
    const double fraction = ground - std::trunc(ground);
    // broken equals minus the datum that an invert break would set, so lowest + broken is the
    // lowest point on that new datum.
    const double broken = ps.BaseY + 15 + fraction + 4.0 * ps.HeightStep - ground;
    if (lowest + broken >= ps.BaseY)
        return true;
    // A drop too deep to draw with the pipe: the pipe stays on its datum
    // where it can, its drop wall cut at the band's foot, and the profile
    // breaks at the drop's manhole, before the pipe leaving it.
    return own - ps.Datum < ps.BaseY;
}

} // namespace profile
