#include "design/criteria_check.h"

#include "design/capacity.h"
#include "design/line_params.h"
#include "design/messages.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <algorithm>
#include <set>

namespace design {

namespace {

constexpr double kWaterSystem = 3.0;
constexpr double kSdgsSystem = 2.0;

std::optional<CriteriaFinding> cover(const model::Tables& t, const model::Settings& st,
                                     std::int32_t i)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    const double minimum = l.CoverMin > 0.0F ? static_cast<double>(l.CoverMin) : st.MinCover;
    const double up = static_cast<double>(l.GrUp) - l.InvUp - l.Dia / 1000.0;
    const double down = static_cast<double>(l.GrDown) - l.InvDown - l.Dia / 1000.0;
    const double least = std::min(up, down);
    if (!(least < minimum - kCoverRounding))
        return std::nullopt;
    CriteriaFinding f{i, Criterion::Cover, least, minimum};
    f.upstream = up < down;
    return f;
}

// The lowest crown of the lines entering the start of line i beside it.
std::optional<CriteriaFinding> crown(const model::Tables& t, std::int32_t i)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    const std::int32_t u = model::lineOrNone(t, model::row(t.Links, i).Up);
    if (u == 0)
        return std::nullopt;
    const model::LineLink& ku = model::row(t.Links, u);
    const double own = static_cast<double>(l.InvUp) + l.Dia / 1000.0;
    std::optional<CriteriaFinding> worst;
    for (const std::int32_t e :
         {u, model::lineOrNone(t, ku.Join2), model::lineOrNone(t, ku.Join3)}) {
        const model::SewerLine& le = model::row(t.Lines, e);
        if (e == 0 || !(le.Dia > 0.0F))
            continue;
        const double entering = static_cast<double>(le.InvDown) + le.Dia / 1000.0;
        if (own > entering + kLevelTolerance && (!worst || entering < worst->limit)) {
            worst = CriteriaFinding{i, Criterion::Crown, own, entering};
            worst->other = e;
        }
    }
    return worst;
}

// Capacity, filling and velocities at the design flow.
void hydraulics(const model::Tables& t, const model::Settings& st, std::int32_t i,
                std::vector<CriteriaFinding>& found)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    const double qd = model::row(t.Calc, i).Qd;
    const std::int32_t k = model::finddia(t, l.Dia);
    if (!(qd > 0.0) || k == 0)
        return;
    const model::DiaRow& row = model::row(t.DiaTab, k);
    const std::optional<double> ratio = qfull(t, qd, i).ratio;
    if (ratio && *ratio > 1.0) {
        found.push_back({i, Criterion::Capacity, qd, qd / *ratio});
        return;
    }
    if (ratio) {
        const double limit = st.SysType == kSdgsSystem ? 1.0 : static_cast<double>(row.HdMax);
        if (const double h = hdq(*ratio); h > limit)
            found.push_back({i, Criterion::Filling, h, limit});
    }
    const LinePar p = lineparOf(t, st, qd, i, l.Slope, l.Dia);
    if (!p.velocity)
        return;
    const double v = *p.velocity;
    if (row.Maxvel > 0.0F && v > row.Maxvel)
        found.push_back({i, Criterion::MaxVelocity, v, row.Maxvel});
    if (st.MinVel > 0.0 && p.filling && *p.filling >= st.MinHD && v < st.MinVel) {
        CriteriaFinding f{i, Criterion::MinVelocity, v, st.MinVel};
        f.filling = *p.filling;
        found.push_back(f);
    }
}

} // namespace

std::vector<CriteriaFinding> checkCriteria(const model::Tables& t, const model::Settings& st)
{
    std::vector<CriteriaFinding> found;
    const bool water = st.SysType == kWaterSystem;
    for (std::int32_t i = 1; model::isLine(t, i); ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        if (!(l.Dia > 0.0F)) {
            found.push_back({i, Criterion::NoDiameter, 0.0, 0.0});
            continue;
        }
        if (const auto f = cover(t, st, i))
            found.push_back(*f);
        const std::string& status = l.Status.str();
        const bool full = model::hasLetter(status, 'F');
        if (water || full)
            continue;
        if (!model::hasLetter(status, 'L'))
            if (const auto f = crown(t, i))
                found.push_back(*f);
        hydraulics(t, st, i, found);
    }
    return found;
}

void reportCriteria(const model::Tables& t, const std::vector<CriteriaFinding>& findings,
                    model::Sink& out)
{
    std::set<std::int32_t> lines;
    for (const CriteriaFinding& f : findings) {
        const model::SewerLine& l = model::row(t.Lines, f.line);
        out.log(criteriaText(f, linePlace(f.line, l.Latral.str(), l.From.str(), l.To.str())),
                f.line);
        lines.insert(f.line);
    }
    out.log(outsideCriteriaText(static_cast<std::int64_t>(lines.size())));
}

} // namespace design
