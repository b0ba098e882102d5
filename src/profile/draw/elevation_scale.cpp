#include "profile/draw/elevation_scale.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/position_setup.h"
#include "profile/draw/primitives.h"

#include <algorithm>
#include <cmath>

namespace profile {

namespace {

constexpr int kShortScaleLabels = 9;
constexpr int kPathLabelColour = 60;
constexpr double kLift = 0.2;    // a number's baseline over its level line, in levels (2 mm)
constexpr double kOnLine = 1e-4; // levels: a line at the band's foot

// How much further left than x - 22 a number starts, left to right.
double labelOffset(const ProfileState& ps, const std::string& text)
{
    return static_cast<double>(text.size()) * ps.TxtH / 2;
}

} // namespace

double scaleStart(const ProfileState& ps, double x, double grUp)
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
    const double grUp = standingLevel(model::row(t.Lines, call.line));
    const double whole = std::trunc(grUp);
    // y of the line of level `whole`: the ground's y less the fraction of its
    // level, so that each number stands just over the line it names.
    const double wholeY = call.groundY - (grUp - whole);
    // The block target writes the numbers as plain texts, as the line and
    // text target does: one computation for every drawing of the sheet.
    const std::int16_t mode = ps.DrawMode == kCadBlocks ? kCadEntities : ps.DrawMode;
    const int n = call.shortScale ? kShortScaleLabels - 1 : 14 + 4 * ps.HeightStep;
    // the band's level lines, from its foot up
    const double lowest = ps.BaseY - kOnLine;
    const double highest = ps.BaseY + 14 + 4.0 * ps.HeightStep + kOnLine;
    // a scale drawn at a station replaces the one drawn there before
    if (r.places.placing())
        r.places.dropScale(call.x);
    for (int k = 0; k <= n; ++k) {
        // A level without its line in the band gets no number: under the
        // foot it would stand in the data table (or over the labels under
        // the band), over the highest line beside none.
        if (wholeY - k < lowest)
            break;
        if (wholeY - k > highest)
            continue;
        WaitingText number;
        number.text = model::FormatNum(whole - k, 0);
        number.y = wholeY - k + kLift;
        number.colour = ps.TxtColor;
        number.mode = mode;
        number.followsRun = mode == ps.DrawMode;
        number.place = kLevelText;
        number.scaleAt = call.x;
        if (ps.DrawDir == 2) {
            number.x = call.x + 12;
            number.height = ps.TxtH;
        } else {
            number.x = call.x - 22 - labelOffset(ps, number.text);
            number.height = ps.TxtH - 0.5;
        }
        // The numbers of a scale after a break stand over the profile before
        // the break: clear of its lines, or else beside the station over
        // the profile they belong to.
        if (call.shortScale) {
            number.place.offLines = true;
            number.besideX = ps.DrawDir == 2
                                 ? call.x - kScaleBeside - textLength(number.text, number.height)
                                 : call.x + kScaleBeside;
        }
        levelNumber(r, std::move(number));
    }
    if (call.pathLabel)
        txtplot(r, call.x - 21, ps.BaseY + 15, kPathLabelColour, 0.5 + ps.TxtH / 2.0, 0, "",
                "L" + std::to_string(model::row(t.Links, call.line).PathNo), ps.DrawMode,
                kLabelText);
}

void Elv(Run& r)
{
    const ProfileState& ps = r.ps;
    elvsub(r, {static_cast<std::int32_t>(ps.CurLine), ps.XFrom, ps.GroundY, ps.ElvOpt == 1,
               ps.DrawMode == kScreen});
}

} // namespace profile
