#include "network/mhtype.h"

#include "model/rows.h"

#include <array>
#include <optional>

namespace network {

namespace {

// A diameter band of the depth rules: manholes shallower than `shallow` are
// "T2", from `shallow` to below `deep` "T3" ("T4" with a second inflow),
// deeper than `deep` with a second inflow "T9". Depths in m, diameters in mm.
struct Band {
    float dia;
    float shallow;
    float deep;
};

constexpr std::array<Band, 7> kBands{{
    {250, 3.65F, 6.15F},
    {300, 3.75F, 6.25F},
    {400, 3.85F, 6.35F},
    {500, 3.95F, 6.45F},
    {600, 4.05F, 6.55F},
    {700, 4.10F, 6.65F},
    {800, 4.20F, 6.75F},
}};

// The band of "T2" and "T3": every diameter up to 250 falls in the first.
std::optional<Band> shallowBand(float dia)
{
    if (dia <= kBands[0].dia)
        return kBands[0];
    for (const Band& b : kBands)
        if (dia == b.dia)
            return b;
    return std::nullopt;
}

// The band of "T4" and "T9": the band diameters only.
std::optional<Band> exactBand(float dia)
{
    for (const Band& b : kBands)
        if (dia == b.dia)
            return b;
    return std::nullopt;
}

const char* typeCode(float dia, float depth, float drop, float dMax, bool secondInflow)
{
    const char* code = "";
    const std::optional<Band> band = shallowBand(dia);
    const std::optional<Band> exact = exactBand(dia);
    // A 350 mm line is shallow below 3.75 m but has no deeper band.
    if ((band && depth < band->shallow) || (dia == 350 && depth < kBands[1].shallow))
        code = "T2";
    if (band && depth >= band->shallow && depth < band->deep)
        code = "T3";
    if (exact && depth >= exact->shallow && depth < exact->deep && secondInflow)
        code = "T4";
    if (drop >= 1.2F && dMax < 600 && dia < 600)
        code = "T6";
    if (exact && depth > exact->deep && secondInflow)
        code = "T9";
    if (drop > 0.6F && drop < 1.2F && dia < 600)
        code = "T5";
    if (drop >= 1.2F && dMax < 600 && dia < 500)
        code = "T6";
    if (drop > 0.65F && dMax > 500)
        code = "T7";
    if (dia > 800)
        code = "T13";
    if (drop > 0.6F && drop < 2.5F && dMax > 800 && dia > 800)
        code = "T10";
    return code;
}

} // namespace

void mhtype(model::Tables& t)
{
    const std::int32_t nL = model::linesInUse(t);
    for (std::int32_t i = 1; i <= nL; ++i) {
        model::SewerLine& l = model::row(t.Lines, i);
        model::LineLink& k = model::row(t.Links, i);
        const std::int32_t u = model::lineOrNone(t, k.Up);
        float drop = 0;
        float dMax = 0;
        bool secondInflow = false;
        if (u > 0) {
            const model::LineLink& ku = model::row(t.Links, u);
            const model::SewerLine& lu = model::row(t.Lines, u);
            drop = lu.InvDown - l.InvUp;
            dMax = lu.Dia;
            // The other lines ending where u ends, the start of line i; on
            // equal drops the earlier of u, Join2, Join3 gives Dmax.
            for (const std::int32_t j :
                 {model::lineOrNone(t, ku.Join2), model::lineOrNone(t, ku.Join3)}) {
                if (j == 0)
                    continue;
                const model::SewerLine& lj = model::row(t.Lines, j);
                const float d = lj.InvDown - l.InvUp;
                if (d > drop) {
                    drop = d;
                    dMax = lj.Dia;
                }
            }
            secondInflow = model::lineOrNone(t, ku.Join2) > 0;
        }
        k.Mark = drop;
        const float depth = l.GrUp - l.InvUp;
        l.MhType = typeCode(l.Dia, depth, drop, dMax, secondInflow);
    }
}

} // namespace network
