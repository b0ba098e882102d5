#include "app/solve.h"

#include "cad/command_sink.h"
#include "cad/markers.h"
#include "design/context.h"
#include "design/criteria_check.h"
#include "design/design_run.h"
#include "design/quick_solve.h"
#include "model/rows.h"
#include "model/stages.h"
#include "model/state.h"
#include "network/checknet.h"
#include "network/makepath.h"
#include "network/messages.h"
#include "network/mhtype.h"
#include "network/net.h"
#include "network/setsheet.h"
#include "network/sort_path.h"

#include <cmath>
#include <string>

namespace app {

namespace {

constexpr const char* kSolveLog = "Solve";
constexpr const char* kQsolveLog = "Qsolve";
constexpr const char* kQsolveDone = "Qsolve...";

// The whole part of line 1's upstream invert, without a leading blank.
std::string firstInvert(const model::Tables& t)
{
    if (!model::isLine(t, 1))
        return "0";
    const double whole = std::trunc(static_cast<double>(model::row(t.Lines, 1).InvUp));
    return std::to_string(static_cast<long long>(whole));
}

// After a completed design run: the network judged against the criteria,
// then the lines the run left without a design, named, their number the
// log's last line. Whether every line was designed.
bool everyLineDesigned(model::State& st, const design::RunResult& run, model::Sink& out)
{
    design::judgeCriteria(design::contextOf(st), out);
    if (run.undesigned.empty())
        return true;
    design::reportUndesigned(st.tables, run.undesigned, out);
    return false;
}

} // namespace

bool checkedForDesign(network::Net& net)
{
    std::int32_t status = 0;
    const network::Outcome checked = network::checknet(net, status);
    // The check leaves "Error" after Esc; the command says it was stopped.
    if (checked == network::Outcome::Cancelled)
        model::reportCancel(net.out, net.progress);
    return checked == network::Outcome::Completed;
}

void Command12_Click(model::State& st)
{
    model::Panel& panel = *st.panel;
    st.run.CalcMode = panel.checked("Check3") ? "S" : "D";
    model::LogMsg(panel, kSolveLog);
    cad::ClearErr(st);
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    network::Net net = network::netOf(st, out, progress);
    if (!checkedForDesign(net))
        return;
    const design::RunResult run =
        design::solveall(design::contextOf(st), out, progress, network::sheetOptionsOf(st));
    if (run.end != design::RunEnd::Completed)
        return;
    if (const std::int32_t unnamed = network::linesWithoutLateralName(st.tables); unnamed > 0)
        out.log(network::unnamedLateralsText(unnamed, model::linesInUse(st.tables)));
    if (!everyLineDesigned(st, run, out))
        return;
    st.run.Solved = 2;
    if (run.pathCost)
        st.run.PathCost = *run.pathCost;
    if (st.run.ExcelNet == -1 && network::makepath(net) == network::Outcome::Completed)
        (void)network::sortpath(net);
    model::applyStage(panel, model::Stage::Solve);
    panel.setText("Text3", firstInvert(st.tables));
}

void Command22_Click(model::State& st)
{
    model::Panel& panel = *st.panel;
    model::LogMsg(panel, kQsolveLog);
    st.run.CalcMode = "S";
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    network::Net net = network::netOf(st, out, progress);
    if (!checkedForDesign(net)) {
        st.run.CalcMode = "D";
        return;
    }
    const design::QuickEnd end = design::Qsolve(design::contextOf(st), out, progress).end;
    if (end != design::QuickEnd::Completed) {
        // The tables hold the flows and levels of a pass that did not end.
        st.run.Solved = 0;
        if (end != design::QuickEnd::Abandoned)
            st.run.CalcMode = "D";
        return;
    }
    network::mhtype(st.tables);
    (void)network::setsheet(net, network::sheetOptionsOf(st));
    progress.clear();
    model::applyStage(panel, model::Stage::Qsolve);
    st.run.CalcMode = "D";
    model::LogMsg(panel, kQsolveDone);
    cad::ClearMarkers(st, design::criteriaMarkers());
    design::judgeCriteria(design::contextOf(st), out);
}

} // namespace app
