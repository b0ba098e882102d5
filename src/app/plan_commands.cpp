/*
 * Runs the plan-writing commands on the drawn network of the connection. Each handler first takes
 * what it needs from the panel or the tables, then hands onPlan a lambda. onPlan makes the
 * progress, a command sink and the drawn network, and passes the network and the sink to that
 * lambda. Nothing here catches a failure, so a drawing error leaves the handler part-way. "Set
 * Data" is the only command that first rebinds the connection, to the drawing that holds the
 * tables' lines.
 */
#include "app/plan_commands.h"

#include "annotate/direction_blocks.h"
#include "annotate/length_texts.h"
#include "annotate/line_blocks.h"
#include "annotate/line_display.h"
#include "annotate/messages.h"
#include "annotate/plan_redraw.h"
#include "annotate/set_data.h"
#include "app/naming_commands.h"
#include "cad/command_sink.h"
#include "cad/connect.h"
#include "model/numtext.h"
#include "model/state.h"
#include "settings/store.h"
#include "tables/dia_carriers.h"

#include <algorithm>
#include <functional>

namespace app {

namespace {

// The progress and the sink are made before the network because drawnNetOf takes both; the same
// sink then goes to the engine.
void onPlan(model::State& st, const std::function<void(network::DrawnNet&, model::Sink&)>& engine)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    network::DrawnNet net = drawnNetOf(st, out, progress);
    engine(net, out);
}

// The drawing of the first line of the tables that still stands in one.
cad::Document* linesDocument(const model::Tables& t)
{
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(t.nL, 0)) + 1, t.Ent.size());
    for (std::size_t i = 1; i < n; ++i)
        if (const cad::Entity& e = t.Ent[i]; !e.isNull() && !e.erased())
            return &e.Document();
    return nullptr;
}

} // namespace

void Command18_Click(model::State& st)
{
    cad::Document* doc = linesDocument(st.tables);
    if (doc == nullptr) {
        model::LogMsg(*st.panel, annotate::kNoLinesInTables);
        st.dialogs->message(annotate::kNoLinesInTables);
        return;
    }
    // Binding before onPlan makes drawnNetOf build the network on the drawing of the found line.
    cad::bindDocument(st, *doc);
    onPlan(st, [&st](network::DrawnNet& net, model::Sink& out) {
        annotate::clearPlanOutput(net);
        // Each step returns unless it ended written or stored, so line results are set only after
        // both the carriers and the settings text are written; the cleared output stays cleared.
        if (tables::mnusetdia(st.tables, net.doc, out) != tables::CarriersEnd::Written)
            return;
        if (settings::setacad(st) != settings::StoreEnd::Stored)
            return;
        (void)annotate::setLineResults(net);
    });
}

void Command19_Click(model::State& st)
{
    onPlan(st, [](network::DrawnNet& net, model::Sink&) { annotate::colorReset(net); });
}

void Command20_Click(model::State& st)
{
    onPlan(st, [](network::DrawnNet& net, model::Sink&) { annotate::Direct(net); });
}

void Command21_Click(model::State& st)
{
    // The box text is read before the network is built; the lambda runs inside onPlan, so the
    // captured reference stays valid.
    const std::string box = st.panel->ValBox();
    onPlan(st, [&box](network::DrawnNet& net, model::Sink& out) {
        // Only the leading number of the box is used as the colour; the whole box text still goes
        // into the message.
        const annotate::Labelled r = annotate::dsBlock(net, model::leadingNumber(box));
        if (r.end != network::Outcome::Completed)
            return;
        const std::string found = annotate::linesFound(r.count, box);
        out.box(found);
        out.log(found + "\r\n" + annotate::kDsBlockDone);
    });
}

void Command30_Click(model::State& st)
{
    const annotate::LengthCheck check = annotate::lengthCheck(st.panel->ValBox());
    onPlan(st, [&check](network::DrawnNet& net, model::Sink&) {
        (void)annotate::setLength(net, check);
    });
}

void Command31_Click(model::State& st)
{
    onPlan(st, [](network::DrawnNet& net, model::Sink&) { annotate::errDisplay(net); });
}

void Command47_Click(model::State& st)
{
    // A failed connection ends the command before any network is built. The result of setacad is
    // ignored, so the plan is drawn even when storing fails.
    if (!cad::ConnectAcad(st))
        return;
    (void)settings::setacad(st);
    onPlan(st, [](network::DrawnNet& net, model::Sink&) { annotate::drawPlan(net); });
}

} // namespace app
