/*
 * Prepares each drawing position of a strip before its pipe is drawn. startPosition picks CurLine
 * from the link at DrawPos, and every later step reads that line. scanBaseShift may replace the
 * path's stored BaseShift. startGround then caps that shift so the pipe stays in the band and sets
 * GroundY, and setDatum derives the datum from GroundY, so they must run in that order.
 * keyplanName records the name's box, which sheetMarks reuses, so it must come first.
 */
#include "profile/draw/position_setup.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "network/path_table.h"
#include "platform/cad/block.h"
#include "platform/cad/entity.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"

#include <algorithm>
#include <cmath>

namespace profile {

namespace {

constexpr int kPathShift = 6;       // path table column of the stored base shift
constexpr float kInvertFall = 12;   // m below the start invert beyond which a rise counts 0
constexpr double kMarkOffset = 6;   // drawing units from a plan line to its mark
constexpr double kTextPi = 3.14;    // the mark's side takes pi as 3.14
constexpr double kNameHeight = 2.5; // a lateral name on the key plan
constexpr int kNameMoves = 40;      // the most a name moves up to stand clear
const std::string kSheetIndexLayer = "sheet-index";

std::int32_t curLine(const Run& r) { return static_cast<std::int32_t>(r.ps.CurLine); }

const model::SewerLine& lineAt(const Run& r, std::int32_t position)
{
    const model::Tables& t = r.st.tables;
    return model::row(t.Lines, model::row(t.Links, position).Order);
}

// A plan point in the key plan: x in mm, y unscaled (mm).
double keyX(const Run& r, double x) { return x / r.st.run.KeyplanScale - r.ps.KpOffX; }
double keyY(const Run& r, double y) { return y / r.st.run.KeyplanScale - r.ps.KpOffY; }

} // namespace

void startPosition(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    ps.CurLine = model::row(t.Links, static_cast<std::int32_t>(ps.DrawPos)).Order;
    ps.XFrom = ps.RunX;
    ps.BaseShift = network::pathCell(t, model::row(t.Links, curLine(r)).PathNo, kPathShift);
    r.controls.setSlider1(lineAt(r, ps.SelHigh).DiaSel);
}

void keyplanPipe(Run& r)
{
    const model::SewerLine& l = model::row(r.st.tables.Lines, curLine(r));
    const model::CfgItem& item = r.st.cfg.Cfg[20];
    // The key-plan y is divided by 10 because the drawing calls multiply y by 10 to reach paper
    // units.
    LINEplot(r, keyX(r, l.X1), keyY(r, l.Y1) / 10, keyX(r, l.X2), keyY(r, l.Y2) / 10, r.ps.DrawMode,
             item.Color, item.Style.str());
}

void keyplanName(Run& r, std::int16_t mode)
{
    const model::SewerLine& l = model::row(r.st.tables.Lines, curLine(r));
    const double length = textLength(l.Latral.str(), kNameHeight);
    const double high = kNameHeight / 10;
    const double x = keyX(r, l.X1), y = keyY(r, l.Y1) / 10;
    SheetBox at{x, y, x + length, y + high};
    const auto taken = [&] {
        return std::any_of(r.keyplanNames.begin(), r.keyplanNames.end(),
                           [&](const SheetBox& b) { return at.overlaps(b); });
    };
    // Each move lifts the box by one text height (0.25 level units, 2.5 mm drawn). After 40 moves,
    // or for an empty name, the box stays where it is even if it still overlaps.
    for (int k = 0; k < kNameMoves && length != 0 && taken(); ++k)
        at = {at.x1, at.y1 + high, at.x2, at.y1 + high + high};
    r.keyplanNames.push_back(at);
    r.keyplanName = at;
    txtplot(r, at.x1, at.y1, r.ps.TxtColor, kNameHeight, 0, "", l.Latral.str(), mode);
}

void sheetMarks(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const std::string& name = model::row(t.Lines, curLine(r)).Latral.str();
    const SheetBox& at = r.keyplanName;
    txtplot(r, at.x1, at.y1, ps.TxtColor, kNameHeight, 0, "", name, kCadEntities);

    cad::Point sp, ep;
    guard(r, [&] {
        const cad::Entity& e = model::row(t.Ent, curLine(r));
        sp = e.StartPoint();
        ep = e.EndPoint();
    });
    const model::LineAngle a = model::LineAng(sp.x, sp.y, ep.x, ep.y);
    double d = a.deg;
    // d folds the line's direction into a reading angle for the mark text, e.g. 200 degrees
    // becomes 20.
    if (d > 90 && d < 360)
        d -= 180;
    if (d > -90 && d < -85)
        d -= 180;
    // turn picks the side of the line the mark lies on, since (-sin, cos) points left of direction
    // turn. An eastward line (rad 0) keeps turn 0 and gets its mark 6 units above its midpoint;
    // rad 0.5 adds 3.14 and puts the mark below and to the right.
    const double turn =
        (a.rad > 0 && a.rad <= 1.571) || (a.rad > -1.48 && a.rad < 0) ? a.rad + kTextPi : a.rad;
    const cad::Point mark{(sp.x + ep.x) / 2 - kMarkOffset * std::sin(turn),
                          (sp.y + ep.y) / 2 + kMarkOffset * std::cos(turn), 0};

    ++r.markNo;
    const std::string text =
        "Prf-" + std::to_string(model::toInt(model::row(t.Calc, curLine(r)).Sheet + ps.SheetBase))
        + "-(" + std::to_string(r.markNo) + ")";
    guard(r, [&] {
        cad::Entity m = r.st.cad.MdlSpace.AddText(text, mark, 10);
        m.setLayer(kSheetIndexLayer);
        m.setRotation(d * model::kPi / 180);
    });
    guard(r, [&] { r.st.cad.MdlSpace.AddLine(sp, mark).setLayer(kSheetIndexLayer); });
    // The paper copy stands at the pipe's station, 30 mm further left when drawing right to left,
    // at BaseY + 16.2 + 4 HeightStep level units.
    const cad::Point paper{ps.InsPt.x + ps.XFrom - (ps.DrawDir == 2 ? 30 : 0),
                           ps.InsPt.y + 10 * (ps.BaseY + 16.2 + 4.0 * ps.HeightStep), 0};
    guard(r, [&] { r.st.cad.PSpace.AddText(text, paper, 5); });
}

void scanBaseShift(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto start = static_cast<std::int32_t>(ps.DrawPos);
    const model::SewerLine& first = lineAt(r, start);
    float ground = first.GrUp;
    float invert = first.InvUp;
    for (std::int32_t k = start; k >= ps.PosTo; --k) {
        const std::int32_t line = model::row(t.Links, k).Order;
        const model::SewerLine& l = model::row(t.Lines, line);
        ground = std::max(ground, l.GrDown);
        invert = std::min(invert, l.InvDown);
        // invert only ever falls. Once the inverts lie more than 12 m below the first upstream
        // invert, ground is reset on every later step, so the rise ends as 0.
        if (first.InvUp - invert > kInvertFall)
            ground = first.GrUp;
        if (model::row(t.Links, line).Down != model::row(t.Links, k - 1).Order)
            break;
    }
    const float rise = ground - first.GrUp;
    // E.g. HeightStep 2 allows rises up to 17: a rise of 3.7 gives BaseShift 3, while a rise of
    // 0.8 or 20 keeps the stored shift.
    if (rise > 1 && rise <= 4.0F * ps.HeightStep + 9)
        ps.BaseShift = static_cast<std::int32_t>(std::trunc(rise));
}

double standingLevel(const model::SewerLine& l)
{
    for (const float level : {l.GrUp, l.GrDown, l.InvUp, l.InvDown})
        if (std::isfinite(level))
            return level;
    return 0;
}

void startGround(Run& r)
{
    ProfileState& ps = r.ps;
    const model::SewerLine& l = model::row(r.st.tables.Lines, curLine(r));
    const double ground = standingLevel(l);
    // Keeping the ground's fraction in top puts whole-metre levels on whole units above BaseY.
    const double fraction = ground - std::trunc(ground);
    const double top = 14 + 4.0 * ps.HeightStep + fraction;
    // The profile lowered so far that the pipe would pass under the band's
    // foot, through the data table, is lowered only as far as the pipe stays
    // in the band: the rising ground breaks the profile further on instead.
    const double depth = ground - std::min(l.InvUp, l.InvDown);
    if (std::isfinite(depth))
        ps.BaseShift = std::min(ps.BaseShift, model::toInt(std::floor(top - depth)));
    // E.g. ground 105.3, lowest invert 102.0 and HeightStep 1 give top 18.3, depth 3.3 and a cap
    // of 15. A stored shift of 20 becomes 15, GroundY = BaseY + 3.3, and the invert lands on
    // BaseY.
    ps.GroundY = ps.BaseY + top - ps.BaseShift;
}

void setDatum(Run& r)
{
    ProfileState& ps = r.ps;
    // A level L is thus drawn at y = L - Datum, with the standing level at GroundY.
    ps.Datum = standingLevel(model::row(r.st.tables.Lines, curLine(r))) - ps.GroundY;
    ps.VLineX = ps.XFrom;
    model::row(r.st.tables.Calc, curLine(r)).Station = static_cast<float>(ps.XFrom);
}

} // namespace profile
