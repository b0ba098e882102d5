#include "design/inverts.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"

namespace design {

namespace {

std::int32_t upOf(const model::Tables& t, std::int32_t line)
{
    return model::lineOrNone(t, model::row(t.Links, line).Up);
}

bool startsAfresh(const model::Tables& t, std::int32_t line, std::int32_t u)
{
    const std::string& status = model::row(t.Lines, line).Status.str();
    const std::int32_t path = model::row(t.Links, line).PathNo;
    const bool first = path >= 0 && static_cast<std::size_t>(path) < t.Path.size()
                       && static_cast<std::int32_t>(model::row(t.Path, path)[1]) == line;
    return first || u == 0 || model::hasLetter(status, 'E') || model::hasLetter(status, 'L')
           || model::hasLetter(status, 'F');
}

// The level m lowered below the crown of an entering line of diameter `dia`
// (mm) whose InvDown is `invDown`.
double belowEntering(double m, float lineDia, float dia, float invDown, double headloss)
{
    const double allowance = dia == lineDia ? headloss + kSmallDrop : 0.0;
    const double crownMatched = static_cast<double>(invDown) - (lineDia - dia) / 1000.0;
    return m > crownMatched ? crownMatched - allowance : m;
}

} // namespace

float invertAtCover(const model::SewerLine& l, float ground)
{
    return static_cast<float>(static_cast<double>(ground) - l.CoverMin - l.Dia / 1000.0);
}

void layDown(model::SewerLine& l)
{
    l.InvDown =
        static_cast<float>(static_cast<double>(l.InvUp) - static_cast<double>(l.Slope) * l.Length);
}

void closeSmallDrop(model::Tables& t, std::int32_t line)
{
    const std::int32_t u = upOf(t, line);
    if (u == 0)
        return;
    model::SewerLine& l = model::row(t.Lines, line);
    const double drop = static_cast<double>(model::row(t.Lines, u).InvDown) - l.InvUp;
    if (drop > 0.0 && drop < kSmallDrop)
        l.InvUp = model::row(t.Lines, u).InvDown;
}

void startInvert(const Context& d, std::int32_t line, bool markJoins)
{
    model::Tables& t = d.t;
    model::SewerLine& l = model::row(t.Lines, line);
    const std::string& status = l.Status.str();
    const std::int32_t u = upOf(t, line);
    const double headloss = d.settings.MhHeadloss;

    if (startsAfresh(t, line, u)) {
        l.InvUp = invertAtCover(l, l.GrUp);
    } else {
        const model::SewerLine& lu = model::row(t.Lines, u);
        l.InvUp = static_cast<float>(static_cast<double>(lu.InvDown) - (l.Dia - lu.Dia) / 1000.0);
        if (static_cast<double>(lu.InvDown) - l.InvUp < headloss)
            l.InvUp = static_cast<float>(lu.InvDown - headloss);
    }

    const model::LineLink& ku = model::row(t.Links, u);
    const std::int32_t joins[] = {u > 0 ? model::lineOrNone(t, ku.Join2) : 0,
                                  u > 0 ? model::lineOrNone(t, ku.Join3) : 0};
    if (markJoins)
        for (const std::int32_t j : joins)
            if (j > 0)
                model::row(t.Links, j).Mark = 1;

    if (!model::hasLetter(status, 'E')) {
        double m = l.InvUp;
        // A line without diameter has no crown to go below.
        for (const std::int32_t j : joins)
            if (j > 0 && model::row(t.Lines, j).Dia > 0.0F) {
                const model::SewerLine& e = model::row(t.Lines, j);
                m = belowEntering(m, l.Dia, e.Dia, e.InvDown, headloss);
            }
        if (!d.fromWorkbook) {
            const model::LineLink& k = model::row(t.Links, line);
            for (const std::int32_t j : {k.OutUp, k.OutUp2, k.OutUp3})
                if (j > 0 && static_cast<std::size_t>(j) < t.OuterLines.size()
                    && model::row(t.OuterLines, j).Dia > 0.0F) {
                    const model::SewerLine& e = model::row(t.OuterLines, j);
                    m = belowEntering(m, l.Dia, e.Dia, e.InvDown, headloss);
                }
        }
        if (!model::hasLetter(status, 'L'))
            l.InvUp = static_cast<float>(m);
    }
    closeSmallDrop(t, line);
}

void finishLine(const Context& d, std::int32_t line)
{
    model::Tables& t = d.t;
    model::SewerLine& l = model::row(t.Lines, line);
    const bool existing = model::hasLetter(l.Status.str(), 'E');
    layDown(l);
    if (!existing && static_cast<double>(l.GrDown) - l.InvDown - l.Dia / 1000.0 < l.CoverMin) {
        l.InvDown = invertAtCover(l, l.GrDown);
        l.InvUp = static_cast<float>(static_cast<double>(l.InvDown)
                                     + static_cast<double>(l.Length) * l.Slope);
        closeSmallDrop(t, line);
    }
    l.InvDown = static_cast<float>(model::roundHalfEven(l.InvDown * 100.0) / 100.0);
    l.InvUp = static_cast<float>(model::roundHalfEven(l.InvUp * 100.0) / 100.0);
    closeSmallDrop(t, line);

    const std::int32_t u = upOf(t, line);
    if (existing && u > 0) {
        model::SewerLine& lu = model::row(t.Lines, u);
        const std::int32_t j = model::lineOrNone(t, model::row(t.Links, u).Join2);
        if (j > 0 && model::row(t.Lines, j).WorkLevel < lu.WorkLevel)
            lu.WorkLevel = model::row(t.Lines, j).WorkLevel;
        l.WorkLevel = static_cast<float>(static_cast<double>(lu.WorkLevel)
                                         - static_cast<double>(l.Slope2) * l.Length);
    } else {
        l.WorkLevel = l.InvDown;
    }
}

} // namespace design
