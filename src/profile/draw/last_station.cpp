/*
 * Labels the upstream manhole of the current line (its From name, GrUp and InvUp). It sets GrText,
 * InvText and Inv2Text in the profile state, which stationLabels and the station rows read. When
 * the upstream line Up delivers an invert more than kOtherInvert away, InvText takes that arriving
 * invert and Inv2Text this line's own. In the block target, StationValues answers stationBlock's
 * tags, and r.manholeBlock holds the new block only while startStationRows runs.
 */
#include "profile/draw/last_station.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "profile/draw/items.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/primitives.h"
#include "profile/draw/station_block.h"
#include "profile/draw/table_rows.h"

#include <cmath>

namespace profile {

namespace {

// For example, an arriving InvDown of 10.25 against an InvUp of 10.22 differs by 0.03, so both
// inverts are labelled.
constexpr float kOtherInvert = 0.01F; // m: the arriving invert labelled apart beyond it

std::string leftTrimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// Texts are 0.5 lower than TxtH and upright at BaseY − 3. The ground level goes 6.6 left of the
// axis, the inverts to the right, and the second invert further right at 8 + TxtH / 1.5.
void stationLabels(Run& r, const model::SewerLine& l)
{
    const ProfileState& ps = r.ps;
    const auto& cfg = r.st.cfg.Cfg;
    const double h = ps.TxtH - 0.5;
    if (isShown(cfg[kGroundLevelItem]))
        txtplot(r, ps.XFrom - 3 - 3.6, ps.BaseY - 3, cfg[kGroundLevelItem].Color, h, 90, "",
                "G.E. " + ps.GrText, ps.DrawMode, manholeLabel(kGroundLabels));
    manholeName(r, ps.XFrom, leftTrimmed(l.From.str()));
    if (isShown(cfg[kInvertItem])) {
        txtplot(r, ps.XFrom + 3 + ps.TxtH / 2, ps.BaseY - 3, cfg[kInvertItem].Color, h, 90, "",
                "I.E. " + ps.InvText, ps.DrawMode, manholeLabel(kInvertLabels));
        if (!ps.Inv2Text.empty())
            txtplot(r, ps.XFrom + 8 + ps.TxtH / 1.5, ps.BaseY - 3, cfg[kInvertItem].Color, h, 90,
                    "", "I.E. " + ps.Inv2Text, ps.DrawMode, manholeLabel(kInvertLabels));
    }
}

// The values of the station block, by exact tag.
struct StationValues {
    // Holds references only, so it is used within the stationBlock call that receives it.
    const Run& r;
    std::int32_t cur;
    const model::SewerLine& l;
    const model::LineLink& k;

    // |InvDown of `line` - InvUp|, single precision.
    float step(std::int32_t line) const
    {
        return std::abs(model::row(r.st.tables.Lines, line).InvDown - l.InvUp);
    }
    float invDown(std::int32_t line) const { return model::row(r.st.tables.Lines, line).InvDown; }
    bool upArrivesApart() const { return k.Up > 0 && step(k.Up) > kOtherInvert; }

    // Tags match exactly, and an unknown tag gets an empty value. INVERT.ELEVATION and DEPTH1 stay
    // empty unless the upstream invert arrives apart.
    std::string operator()(const std::string& tag) const
    {
        const float depth = l.GrUp - l.InvUp;
        if (tag == "STAITION/MANHOLE")
            return l.From.trimmed();
        if (tag == "GROUND.ELEVATION")
            return model::FormatNum(l.GrUp, 2);
        if (tag == "INVERT1")
            return model::FormatNum(l.InvUp, 2);
        if (tag == "INVERT.ELEVATION")
            return upArrivesApart() ? model::FormatNum(invDown(k.Up), 2) : "";
        if (tag == "KM")
            return model::StaText(model::row(r.st.tables.Calc, cur).Chainage);
        if (tag == "DEPTH")
            return model::FormatNum(depth, 2);
        if (tag == "DEPTH1")
            return upArrivesApart() ? model::FormatNum(l.GrUp - invDown(k.Up), 2) : "";
        if (tag == "DROP")
            return manholeDrop(r.st.tables, k.Up, cur);
        // The cover works from the depth as printed, so it agrees with the DEPTH label. For
        // example, "2.35" with Dia 300 gives 2.35 − 0.3 = 2.05.
        if (tag == "COVER")
            return model::numText(model::leadingNumber(model::FormatNum(depth, 2))
                                  - l.Dia / 1000.0);
        return {};
    }
};

} // namespace

void LastStation(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto cur = static_cast<std::int32_t>(ps.CurLine);
    const model::SewerLine& l = model::row(t.Lines, cur);
    const std::int32_t up = model::row(t.Links, cur).Up;
    ps.GrText = model::FormatNum(l.GrUp, 2);
    ps.InvText = model::FormatNum(l.InvUp, 2);
    const float arrives = model::row(t.Lines, up).InvDown;
    if (up > 0 && std::abs(arrives - l.InvUp) > kOtherInvert) {
        ps.Inv2Text = ps.InvText;
        ps.InvText = model::FormatNum(arrives, 2);
    } else {
        ps.Inv2Text.clear();
    }
    if (ps.ProfType == 1.0)
        stationLabels(r, l);
    // manholeBlock is set only so startStationRows can see this block, then reset.
    if (ps.DrawMode == kCadBlocks) {
        // the table's values of the station go into its block
        r.manholeBlock =
            stationBlock(r, ps.XFrom, StationValues{r, cur, l, model::row(t.Links, cur)});
        startStationRows(r);
        r.manholeBlock = {};
    } else if (ps.ProfType == 2.0) {
        startStationRows(r);
    }
}

} // namespace profile
