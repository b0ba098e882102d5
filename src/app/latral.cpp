/*
 * Builds the lateral table in stages: the network is checked, then designed, then judged against
 * the criteria, then its paths are regrouped by lateral level. After that, one text row per
 * non-empty path goes to the log and the table fills the grid. Each stage must succeed before the
 * next runs. A failed check or an incomplete design returns before any markers are cleared or
 * anything is logged.
 */
#include "app/latral.h"

#include "app/grid_commands.h"
#include "app/solve.h"
#include "cad/command_sink.h"
#include "cad/markers.h"
#include "design/context.h"
#include "design/criteria_check.h"
#include "design/design_run.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "model/state.h"
#include "network/checknet.h"
#include "network/net.h"
#include "network/path_criteria.h"
#include "network/path_table.h"

namespace app {

namespace {
constexpr const char* kLateralTable = "Lateral table";
}

std::string lateralRow(const model::Tables& t, std::int32_t p)
{
    const std::int32_t head = model::lineOrNone(t, network::pathCell(t, p, network::kPathFirst));
    const std::int32_t last = model::lineOrNone(t, network::pathCell(t, p, network::kPathLast));
    // Name, upper manhole and length come from the head line, and lower manhole, flow and diameter
    // from the tail line, so a one-line path reads the same row for both.
    const model::SewerLine& first = model::row(t.Lines, head);
    const model::SewerLine& end = model::row(t.Lines, last);
    return std::to_string(p) + " " + first.Latral.trimmed() + " " + first.From.trimmed() + "-"
           + end.To.trimmed() + " L=" + model::FormatNum(model::row(t.Calc, head).Chainage, 0)
           + " Q=" + model::FormatNum(model::row(t.Calc, last).Qd, 2)
           + " D=" + model::FormatNum(end.Dia, 0);
}

void Command24_Click(model::State& st)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    network::Net net = network::netOf(st, out, progress);
    if (!checkedForDesign(net))
        return;
    const network::SheetOptions sheets = network::sheetOptionsOf(st);
    // Only the run's end is kept; anything but Completed leaves the old criteria markers in place.
    const design::RunEnd end = design::solveall(design::contextOf(st), out, progress, sheets).end;
    if (end != design::RunEnd::Completed)
        return;
    cad::ClearMarkers(st, design::criteriaMarkers());
    design::judgeCriteria(design::contextOf(st), out);
    (void)network::PathByLatral(net, sheets);
    model::LogMsg(*st.panel, kLateralTable);
    const model::Tables& t = st.tables;
    // Paths are numbered from 1; empty rows are skipped, so the log lists only paths that hold
    // lines.
    for (std::int32_t p = 1; p <= network::pathRows(t); ++p)
        if (!network::emptyPath(t, p))
            model::LogMsg(*st.panel, lateralRow(t, p));
    gridLatral(st);
}

} // namespace app
