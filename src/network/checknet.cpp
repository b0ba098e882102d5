#include "network/checknet.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "network/accumulate.h"
#include "network/connect.h"
#include "network/messages.h"
#include "network/walks.h"

#include <optional>
#include <string>
#include <vector>

namespace network {

namespace {

bool diameterTableValid(const model::Tables& t)
{
    // The table holds at most kMaxDia rows; a count beyond is a damaged table.
    if (t.nDia > model::kMaxDia)
        return false;
    for (std::int32_t k = 1; k <= t.nDia; ++k) {
        const model::DiaRow& r = model::row(t.DiaTab, k);
        if (r.Dia == 0 || r.Mins == 0 || r.n == 0 || r.HdMax < 0.4F
            || !(r.Dia > model::row(t.DiaTab, k - 1).Dia))
            return false;
    }
    return true;
}

// A number of the settings a design needs: its caption where the user finds
// it, whether it must be above 0 (else: not 0), and where it is set.
struct NeededSetting {
    const char* caption;
    double model::Settings::*field;
    bool positive;
    const char* where;
};

constexpr NeededSetting kNeededSettings[] = {
    // The manhole cost coefficients have no box: "Get Data" sets them.
    {"CostK1", &model::Settings::CostK1, false, kSetByGetData},
    {"CostK2", &model::Settings::CostK2, false, kSetByGetData},
    {"CostK3", &model::Settings::CostK3, false, kSetByGetData},
    {"Connect2", &model::Settings::Connect2, true, kCriteriaTab},
    {"minCover(m)", &model::Settings::MinCover, true, kCriteriaTab},
};

// A group on the density curve needs two positive, different areas.
std::optional<std::string> curveFault(std::int32_t option, const DensityCurve& c, int group)
{
    if (option != 3 || usableCurve(c))
        return std::nullopt;
    return curveFaultText(group, model::numText(c.area1), model::numText(c.area2));
}

// The settings that keep the criteria from being met, each with its value,
// what it must be and where it is set; none when the criteria are valid.
std::vector<std::string> criteriaFaults(const model::Settings& s)
{
    std::vector<std::string> faults;
    for (const NeededSetting& n : kNeededSettings) {
        const double v = s.*n.field;
        if (n.positive ? !(v > 0) : v == 0)
            faults.push_back(settingFaultText(n.caption, model::numText(v),
                                              n.positive ? kMustBeAbove0 : kMustNotBe0,
                                              n.where));
    }
    for (const auto& fault : {curveFault(s.Pop1Option, curveOfGroup1(s), 1),
                              curveFault(s.Pop2Option, curveOfGroup2(s), 2)})
        if (fault)
            faults.push_back(*fault);
    return faults;
}

Outcome fail(model::Sink& out, Outcome outcome)
{
    out.status("Error");
    return outcome;
}

// Loops (a line whose downstream line is its main upstream line, or a line on
// a ring of downstream links) and diameters given with "D" that the table
// lacks, line by line; the first fault found is shown in a box.
bool topologyValid(const model::Tables& t, model::Sink& out, std::int32_t nL)
{
    const std::int32_t ring = firstLineOnRing(t, nL);
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::LineLink& k = model::row(t.Links, i);
        if ((k.Down == k.Up && k.Down > 0) || i == ring) {
            out.box(loopInLineText(i), i, lineStartWhere(t, i));
            return false;
        }
        const model::SewerLine& l = model::row(t.Lines, i);
        if (model::hasLetter(l.Status.str(), 'D') && l.Dia > 0 && model::finddia(t, l.Dia) == 0) {
            out.box(definedDiaText(i), i, lineStartWhere(t, i));
            return false;
        }
    }
    return true;
}

Outcome runChecks(Net& net)
{
    model::Tables& t = net.t;
    model::Sink& out = net.out;
    const std::int32_t nL = model::linesInUse(t);
    model::resizeEmpty(t.Calc, nL);
    if (net.calc != model::Calculation::Simulate)
        for (std::int32_t i = 1; i <= nL; ++i)
            model::row(t.Lines, i).InvUp = 0;
    out.status(kCheckData);
    out.log(kCheckData);

    if (!diameterTableValid(t)) {
        out.box(kDiaTableBox);
        out.log(kDiaTableLog);
        return fail(out, Outcome::Error);
    }
    const std::vector<std::string> faults = criteriaFaults(net.settings);
    const bool criteria = faults.empty();
    if (!criteria) {
        out.box(criteriaErrorBox(faults));
        out.log(kCriteriaError);
        for (const std::string& f : faults)
            out.log(f);
        out.status("Error");
    }
    // The network is linked even after a criteria error, so that its own
    // faults show in the same run.
    const Outcome linked = connect(net);
    if (!criteria)
        return fail(out, Outcome::Error);
    if (linked != Outcome::Completed)
        return fail(out, linked);
    if (!topologyValid(t, out, nL))
        return fail(out, Outcome::Error);
    return Outcome::Completed;
}

} // namespace

Outcome checknet(Net& net, std::int32_t& status)
{
    if (status < 1) {
        const Outcome checked = runChecks(net);
        if (checked != Outcome::Completed)
            return checked;
        status = 1;
    }
    return accumulate(net);
}

} // namespace network
