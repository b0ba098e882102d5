/*
 * Works out the texts of a pipe's downstream manhole into ProfileState, then, on the labelled
 * profile, draws them with the pipe's own labels. levelLabels must set DnName, GrText, InvText and
 * Inv2Text before labels runs, because labels only reads them. labels also leaves SheetRef and
 * DiaText in the state for later drawing steps. flagOf turns the line's status letters into at
 * most one flag text and the mode it is drawn in.
 */
#include "profile/draw/level_labels.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "profile/draw/items.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/primitives.h"

#include <cmath>

namespace profile {

namespace {

constexpr int kLiftColour = 14;
constexpr int kFlagColour = 12;
// Both inverts are floats. For example, InvDown 10.00 and a downstream InvUp of 9.98 differ by
// 0.02, so a second label "9.98" is drawn.
constexpr float kSecondInvert = 0.01F; // m between the inverts before a second label

// The flag label of a status and the mode it is drawn in: "Exist" goes to
// the target, the design flags stay on the screen.
struct Flag {
    const char* text = nullptr;
    std::int16_t mode = kScreen;
};

// The letters are tested in a fixed order, so "E" wins over everything else. For example, "ESD"
// gives "Exist" and "SDP" gives "S,D". A status with none of E, S, D or P returns a null text, and
// no flag is drawn.
Flag flagOf(const std::string& status, std::int16_t drawMode)
{
    const bool s = model::hasLetter(status, 'S');
    const bool d = model::hasLetter(status, 'D');
    if (model::hasLetter(status, 'E'))
        return {"Exist", drawMode};
    if (d && !s)
        return {"DDF", kScreen};
    if (s && !d)
        return {"SDF", kScreen};
    if (s && d)
        return {"S,D", kScreen};
    if (model::hasLetter(status, 'P'))
        return {"FP", kScreen};
    return {};
}

void labels(Run& r, const model::SewerLine& l)
{
    ProfileState& ps = r.ps;
    const auto& cfg = r.st.cfg.Cfg;
    const double mid = (ps.XFrom + ps.XTo) / 2;
    // This is the y of the station label only, above the band by four height steps.
    const double top = ps.BaseY + 16.2 + 4.0 * ps.HeightStep;
    const double h = ps.TxtH - 0.5;
    // These two texts stay in the state after the call, overwriting whatever the state held.
    ps.SheetRef = slopeText(ps, l);
    ps.DiaText = diaText(ps, l);
    const PipeLabels along = pipeLabels(ps, ps.SheetRef, ps.TxtH, ps.DiaText, h);
    // pipeLabels decides whether the text fits along the pipe; a text that does not fit is skipped
    // without being counted.
    if (along.slope.fits)
        txtplot(r, along.slope.x, along.slope.y, cfg[kSlopeItem].Color, ps.TxtH,
                along.slope.degrees, "", ps.SheetRef, ps.DrawMode, pipeLabel(kSlopeLabels));
    manholeName(r, ps.XTo, ps.DnName);
    if (isShown(cfg[kGroundLevelItem]))
        txtplot(r, ps.XTo - 3.6, ps.BaseY - 3, cfg[kGroundLevelItem].Color, h, 90, "",
                "G.E. " + ps.GrText, ps.DrawMode, manholeLabel(kGroundLabels));
    if (isShown(cfg[kInvertItem])) {
        // The first invert label stands at XTo + 3 + TxtH, and a second one stands 5 mm further
        // right.
        txtplot(r, ps.XTo + 3 + ps.TxtH, ps.BaseY - 3, cfg[kInvertItem].Color, h, 90, "",
                "I.E. " + ps.InvText, ps.DrawMode, manholeLabel(kInvertLabels));
        if (!ps.Inv2Text.empty())
            txtplot(r, ps.XTo + 8 + ps.TxtH, ps.BaseY - 3, cfg[kInvertItem].Color, h, 90, "",
                    "I.E. " + ps.Inv2Text, ps.DrawMode, manholeLabel(kInvertLabels));
    }
    if (isShown(cfg[kKmItem]))
        txtplot(r, ps.XFrom + 3 + ps.TxtH, top, cfg[kKmItem].Color, h, 90, "",
                model::StaText(
                    model::row(r.st.tables.Calc, static_cast<std::int32_t>(ps.CurLine)).Chainage),
                ps.DrawMode, manholeLabel(kStationLabels));
    if (along.dia.fits)
        txtplot(r, along.dia.x, along.dia.y, cfg[kDiaItem].Color, h, along.dia.degrees, "",
                ps.DiaText, ps.DrawMode, pipeLabel(kDiaLabels));
    const std::string& status = l.Status.str();
    // An "L" anywhere in the status adds the lift station text just above the ground line,
    // whatever flag follows.
    if (model::hasLetter(status, 'L'))
        txtplot(r, ps.XFrom + 2, ps.GroundY + 0.5, kLiftColour, ps.TxtH, 0, "", "LIFT  ST.",
                ps.DrawMode, kLabelText);
    if (const Flag f = flagOf(status, ps.DrawMode); f.text)
        txtplot(r, mid - 8 - ps.TxtH / 2, ps.BaseY + 14 + 2.3, kFlagColour, ps.TxtH, 0, "", f.text,
                f.mode, kLabelText);
}

} // namespace

void levelLabels(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto cur = static_cast<std::int32_t>(ps.CurLine);
    const model::SewerLine& l = model::row(t.Lines, cur);
    const std::int32_t d = model::row(t.Links, cur).Down;
    ps.DnName = l.To.trimmed();
    ps.GrText = model::FormatNum(l.GrDown, 2);
    ps.InvText = model::FormatNum(l.InvDown, 2);
    // The second invert needs a downstream line (d > 0); without one, Inv2Text is cleared so that
    // no label from an earlier pipe survives.
    const float leave = model::row(t.Lines, d).InvUp;
    ps.Inv2Text =
        d > 0 && std::abs(leave - l.InvDown) > kSecondInvert ? model::FormatNum(leave, 2) : "";
    // For example, slope 0.005 gives atan(0.05) = 2.862°, so PipeAng is 357.138.
    ps.PipeAng = 360 - std::atan(10.0 * l.Slope) * 180 / model::kPi;
    if (ps.ProfType == 1.0)
        labels(r, l);
    else if (ps.ProfType == 2.0)
        ps.SheetRef = slopeText(ps, l);
}

} // namespace profile
