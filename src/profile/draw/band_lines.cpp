/*
 * Draws the profile of the pipe at ps.CurLine. outOfRange handles a pipe deeper than the band
 * holds by writing a notice and stepping XFrom along by the pipe's length. profileLines expects
 * XFrom and XTo already laid out. It reads the pipe, its downstream pipe and the ground and pipe
 * drawing items, stores levels above Datum in ProfileState through setLevels, draws through line,
 * and leaves the drop's fill corners in ProfileState.
 */
#include "profile/draw/band_lines.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "profile/draw/items.h"
#include "profile/draw/pipe_geometry.h"
#include "profile/draw/primitives.h"

namespace profile {

namespace {

constexpr double kBandDepth = 12; // m of pipe depth the band holds at HeightStep 0
constexpr int kAsBuiltColour = 1;
constexpr int kWorkLevelColour = 6;

struct Pen {
    double colour = 0;
    std::string linetype;
};

void line(Run& r, const Pen& pen, double x1, double y1, double x2, double y2)
{
    LINEplot(r, x1, y1, x2, y2, r.ps.DrawMode, pen.colour, pen.linetype);
}

// When there is no downstream pipe, NextInvRel falls back to InvDownRel, which gives a drop wall
// of zero height and no fill.
void setLevels(Run& r, const model::SewerLine& pipe, const model::SewerLine& next, bool hasNext)
{
    ProfileState& ps = r.ps;
    ps.PipeAng = pipeAngle(pipe);
    ps.GrDownRel = pipe.GrDown - ps.Datum;
    ps.InvUpRel = pipe.InvUp - ps.Datum;
    ps.InvDownRel = pipe.InvDown - ps.Datum;
    ps.CrownUpRel = ps.InvUpRel + pipeThickness(pipe);
    ps.CrownDownRel = ps.InvDownRel + pipeThickness(pipe);
    ps.NextInvRel = hasNext ? next.InvUp - ps.Datum : ps.InvDownRel;
}

// As-built lines use colour 1 with the items' linetypes; AbDia is in mm, so dividing by 1000 gives
// the crown height in m. The diameter is labelled only when it differs from the design Dia.
void asBuilt(Run& r, const model::SewerLine& pipe, const Pen& ground, const Pen& wall,
             bool groundShown, bool pipeShown)
{
    const ProfileState& ps = r.ps;
    const double d = ps.Datum;
    if (groundShown)
        line(r, {kAsBuiltColour, ground.linetype}, ps.XFrom, pipe.AbGrUp - d, ps.XTo,
             pipe.AbGrDown - d);
    if (pipeShown) {
        const Pen pen{kAsBuiltColour, wall.linetype};
        const double crown = pipe.AbDia / 1000.0;
        line(r, pen, ps.XFrom, pipe.AbInvUp - d + crown, ps.XTo, pipe.AbInvDown - d + crown);
        line(r, pen, ps.XFrom, pipe.AbInvUp - d, ps.XTo, pipe.AbInvDown - d);
    }
    if (pipe.AbDia != pipe.Dia)
        txtplot(r, (ps.XFrom + ps.XTo) / 2, pipe.AbInvUp - d + pipe.AbDia / 1000.0 + 0.6 - ps.TxtH,
                kAsBuiltColour, ps.TxtH - 0.5, 0, "", model::singleText(pipe.AbDia), ps.DrawMode,
                kLabelText);
}

} // namespace

bool outOfRange(Run& r)
{
    ProfileState& ps = r.ps;
    const model::SewerLine& pipe =
        model::row(r.st.tables.Lines, static_cast<std::int32_t>(ps.CurLine));
    // For example, GrUp 100 and InvDown 85 with HeightStep 0 gives a depth of 15, which is over
    // 12, so the pipe is out of range.
    if (static_cast<double>(pipe.GrUp) - pipe.InvDown <= kBandDepth + 4.0 * ps.HeightStep)
        return false;
    // The pipe's length on the sheet is Length / HScale; DrawDir 2 lays pipes out right to left.
    const double dx = pipe.Length / ps.HScale;
    ps.XTo = ps.DrawDir == 2 ? ps.XFrom - dx : ps.XFrom + dx;
    txtplot(r, ps.XFrom + pipe.Length / (2.0 * ps.HScale) - 1, ps.BaseY + 13.0, ps.TxtColor, 2.5, 0,
            "", "Out of Range", ps.DrawMode);
    if (ps.SelLow <= ps.DrawPos && ps.DrawPos <= ps.SelHigh)
        ps.SelY = ps.BaseY + 20.0;
    // The next pipe starts where this one ends.
    ps.XFrom = ps.XTo;
    return true;
}

void profileLines(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto c = static_cast<std::int32_t>(ps.CurLine);
    const model::LineLink& links = model::row(t.Links, c);
    const model::SewerLine& pipe = model::row(t.Lines, c);
    // next's values are used only when links.Down is above 0.
    const model::SewerLine& next = model::row(t.Lines, links.Down);
    const auto& cfg = r.st.cfg.Cfg;
    const Pen ground{cfg[kGroundItem].Color, lineType(cfg[kGroundItem])};
    const Pen wall{cfg[kPipeItem].Color, lineType(cfg[kPipeItem])};
    const bool groundShown = isShown(cfg[kGroundItem]);
    const bool pipeShown = isShown(cfg[kPipeItem]);
    const double sys = r.st.settings.SysType;
    // Manhole walls need the pipe item shown and are never drawn for SysType 3.
    const bool manholes = pipeShown && sys != 3.0;
    setLevels(r, pipe, next, links.Down > 0);

    // the side of each manhole the pipe lies on: +1 mm past the upstream
    // manhole's axis and -1 mm before the downstream one (mirrored right to left)
    const double side = ps.DrawDir == 2 ? -1 : 1;
    const double upWall = ps.XFrom + side;
    const double downWall = ps.XTo - side;
    // The upstream wall and the crown line meet 2·Slope below CrownUpRel; for example, Slope 0.005
    // puts them 0.01 lower.
    const double crownUp = ps.CrownUpRel - 2.0 * pipe.Slope;
    if (manholes) {
        line(r, wall, upWall, ps.GroundY, upWall, crownUp);
        line(r, wall, downWall, ps.GrDownRel, downWall, ps.CrownDownRel);
    }
    if (groundShown)
        line(r, ground, ps.XFrom, ps.GroundY, ps.XTo, ps.GrDownRel);
    // As-built pipe lines follow `manholes`, so SysType 3 gets the as-built ground line but no
    // as-built pipe lines.
    if (pipe.AbDia > 0)
        asBuilt(r, pipe, ground, wall, groundShown, manholes);
    if (pipeShown)
        line(r, wall, downWall, ps.InvDownRel, downWall, ps.NextInvRel);
    if (manholes) {
        line(r, wall, upWall, crownUp, downWall, ps.CrownDownRel);
        // The invert starts at XFrom - side, across the upstream axis, while the crown starts at
        // upWall.
        line(r, wall, ps.XFrom - side, ps.InvUpRel, downWall, ps.InvDownRel);
    }
    if (pipeShown && sys == 3.0) {
        line(r, wall, ps.XFrom, ps.CrownUpRel, ps.XTo, ps.CrownDownRel);
        line(r, wall, ps.XFrom, ps.InvUpRel, ps.XTo, ps.InvDownRel);
    }
    // The work level runs from the upstream pipe's WorkLevel to this pipe's, only for a status
    // holding 'E'.
    if (links.Up > 0 && model::hasLetter(pipe.Status.str(), 'E') && sys > 1)
        line(r, {kWorkLevelColour, ground.linetype}, ps.XFrom,
             model::row(t.Lines, links.Up).WorkLevel - ps.Datum, ps.XTo, pipe.WorkLevel - ps.Datum);

    const double s = links.Down > 0 ? next.Slope : 0.0;
    ps.FillX1 = ps.FillX2 = downWall;
    ps.FillY1 = ps.InvDownRel;
    ps.FillY2 = ps.NextInvRel;
    // Half a unit past the downstream axis, away from this pipe, and 1.5·Slope down the next pipe.
    ps.FillX3 = ps.FillX4 = ps.XTo + side / 2;
    ps.FillY3 = ps.FillY4 = ps.NextInvRel - 1.5 * s;
    // The third corner is passed twice, so the fill has three distinct corners: the two ends of
    // the drop wall and that point.
    if (ps.FillY1 - ps.FillY2 > 0)
        solid(r, ps.FillX1, ps.FillX2, ps.FillX3, ps.FillX3, ps.FillY1, ps.FillY2, ps.FillY3,
              ps.FillY3, ps.DrawMode);
}

} // namespace profile
