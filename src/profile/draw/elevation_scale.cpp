#include "profile/draw/elevation_scale.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "platform/cad/block.h"
#include "platform/cad/entity.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"

#include <algorithm>
#include <cmath>

namespace profile {

namespace {

constexpr int kShortScaleLabels = 9;
constexpr int kPathLabelColour = 60;
constexpr double kPlainHeight = 4;        // block target, left of the station
constexpr double kPlainHeightRight = 0.4; // block target, right of the station
constexpr double kFootLabelHeight = 6;
constexpr double kLift = 0.2; // a number's baseline over its level line, in levels (2 mm)

void plainText(Run& r, const std::string& text, double x, double y, double height, bool coloured)
{
    guard(r, [&] {
        cad::Entity e = r.st.cad.PSpace.AddText(text, {x, y, 0}, height);
        if (coloured)
            e.setColor(model::toInt(r.st.cfg.Cfg[1].Color));
    });
}

// How much further left than x - 22 a number starts, left to right.
double labelOffset(const ProfileState& ps, const std::string& text)
{
    return static_cast<double>(text.size()) * ps.TxtH / 2;
}

} // namespace

double scaleStart(const ProfileState& ps, double x, float grUp)
{
    const double whole = std::trunc(grUp);
    const int n = 14 + 4 * ps.HeightStep;
    const std::string top = model::FormatNum(whole, 0);
    const std::string foot = model::FormatNum(whole - n, 0);
    return x - 22 - std::max(labelOffset(ps, top), labelOffset(ps, foot));
}

void elvsub(Run& r, const ElvCall& call)
{
    const ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const float grUp = model::row(t.Lines, call.line).GrUp;
    const double whole = std::trunc(grUp);
    // y of the line of level `whole`: the ground's y less the fraction of its
    // level, so that each number stands just over the line it names.
    const double wholeY = call.groundY - (grUp - whole);
    const bool blocks = ps.DrawMode == kCadBlocks;
    const int n = call.shortScale ? kShortScaleLabels - 1 : 14 + 4 * ps.HeightStep;
    for (int k = 0; k <= n; ++k) {
        const std::string text = model::FormatNum(whole - k, 0);
        const double y = wholeY - k + kLift;
        const double width = labelOffset(ps, text);
        if (ps.DrawDir == 2) {
            txtplot(r, call.x + 12, y, ps.TxtColor, ps.TxtH, 0, "", text, ps.DrawMode);
            if (blocks)
                plainText(r, text, ps.InsPt.x + call.x + 20 + 2.0 * ps.TxtH, ps.InsPt.y + 10 * y,
                          kPlainHeightRight, true);
        } else {
            if (blocks)
                plainText(r, text, ps.InsPt.x + call.x - 22 - width, ps.InsPt.y + 10 * y,
                          kPlainHeight, true);
            txtplot(r, call.x - 22 - width, y, ps.TxtColor, ps.TxtH - 0.5, 0, "", text,
                    ps.DrawMode);
        }
    }
    if (call.pathLabel)
        txtplot(r, call.x - 21, ps.BaseY + 15, kPathLabelColour, 0.5 + ps.TxtH / 2.0, 0, "",
                "L" + std::to_string(model::row(t.Links, call.line).PathNo), ps.DrawMode);
    if (!blocks)
        return;
    const std::string foot = model::FormatNum(grUp - (call.groundY - ps.BaseY), 2);
    plainText(r, foot, ps.InsPt.x + call.x - 30 - static_cast<double>(foot.size()) * ps.TxtH / 2,
              ps.InsPt.y + 10 * (ps.BaseY + 2.0 * ps.HeightStep + 0.2), kFootLabelHeight, false);
}

void Elv(Run& r)
{
    const ProfileState& ps = r.ps;
    elvsub(r, {static_cast<std::int32_t>(ps.CurLine), ps.XFrom, ps.GroundY, ps.ElvOpt == 1,
               ps.DrawMode == kScreen});
}

} // namespace profile
