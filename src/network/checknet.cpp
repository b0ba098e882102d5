#include "network/checknet.h"

#include "model/progress.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "network/accumulate.h"
#include "network/connect.h"
#include "network/messages.h"
#include "network/walks.h"

namespace network {

namespace {

bool diameterTableValid(const model::Tables& t)
{
    // The table holds at most kMaxDia rows; a count beyond is a damaged table.
    if (t.nDia > model::kMaxDia)
        return false;
    for (std::int32_t k = 1; k <= t.nDia; ++k) {
        const model::DiaRow& r = t.DiaTab[static_cast<std::size_t>(k)];
        if (r.Dia == 0 || r.Mins == 0 || r.n == 0 || r.HdMax < 0.4F
            || !(r.Dia > t.DiaTab[static_cast<std::size_t>(k - 1)].Dia))
            return false;
    }
    return true;
}

// A group on the density curve needs two positive, different areas.
bool curveValid(std::int32_t option, const DensityCurve& c)
{
    return option != 3 || usableCurve(c);
}

bool criteriaValid(const model::Settings& s)
{
    return s.CostK1 != 0 && s.CostK2 != 0 && s.CostK3 != 0 && s.Connect2 > 0 && s.MinCover > 0
           && curveValid(s.Pop1Option, curveOfGroup1(s))
           && curveValid(s.Pop2Option, curveOfGroup2(s));
}

Outcome fail(model::Panel& panel, Outcome outcome)
{
    panel.setStatusPane("Error");
    return outcome;
}

// Loops (a line whose downstream line is its main upstream line, or a line on
// a ring of downstream links) and diameters given with "D" that the table
// lacks, line by line; the first fault found is shown.
bool topologyValid(model::State& st, std::int32_t nL)
{
    const model::Tables& t = st.tables;
    const std::int32_t ring = firstLineOnRing(t, nL);
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::LineLink& k = t.Links[static_cast<std::size_t>(i)];
        if ((k.Down == k.Up && k.Down > 0) || i == ring) {
            st.dialogs->message(loopInLineText(i));
            return false;
        }
        const model::SewerLine& l = t.Lines[static_cast<std::size_t>(i)];
        if (model::hasLetter(l.Status.str(), 'D') && l.Dia > 0 && model::finddia(t, l.Dia) == 0) {
            st.dialogs->message(definedDiaText(i));
            return false;
        }
    }
    return true;
}

Outcome runChecks(model::State& st)
{
    model::Tables& t = st.tables;
    model::Panel& panel = *st.panel;
    const std::int32_t nL = model::linesInUse(t);
    model::resizeEmpty(t.Calc, nL);
    if (model::trimBlanks(st.run.CalcMode) != "S")
        for (std::int32_t i = 1; i <= nL; ++i)
            t.Lines[static_cast<std::size_t>(i)].InvUp = 0;
    panel.setStatusPane(kCheckData);
    model::LogMsg(panel, kCheckData);

    if (!diameterTableValid(t)) {
        st.dialogs->message(kDiaTableBox);
        model::LogMsg(panel, kDiaTableLog);
        return fail(panel, Outcome::Error);
    }
    const bool criteria = criteriaValid(st.settings);
    if (!criteria) {
        st.dialogs->message(kCriteriaError);
        model::LogMsg(panel, kCriteriaError);
        panel.setStatusPane("Error");
    }
    // The network is linked even after a criteria error, so that its own
    // faults show in the same run.
    const Outcome linked = connect(st);
    if (!criteria)
        return fail(panel, Outcome::Error);
    if (linked != Outcome::Completed)
        return fail(panel, linked);
    if (!topologyValid(st, nL))
        return fail(panel, Outcome::Error);
    return Outcome::Completed;
}

} // namespace

Outcome checknet(model::State& st, std::int32_t& status)
{
    model::EscPollStart(st);
    if (status < 1) {
        const Outcome checked = runChecks(st);
        if (checked != Outcome::Completed)
            return checked;
        status = 1;
    }
    return accumulate(st);
}

} // namespace network
