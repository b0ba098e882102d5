#include "app/level_commands.h"

#include "cad/command_sink.h"
#include "cad/markers.h"
#include "cad/selection_sets.h"
#include "capture/messages.h"
#include "model/numtext.h"
#include "model/stages.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "site/ground_levels.h"
#include "site/level_messages.h"
#include "site/spot_elevations.h"

namespace app {

namespace {

// The drawing made active and named in the log.
cad::Document& activate(model::State& st, model::Sink& out)
{
    cad::Document& doc = cad::use(st.cad.doc);
    doc.Activate();
    out.log(capture::kActiveDocument + doc.Name());
    return doc;
}

// What Gelv found is kept for the closing check of a design when it runs to
// its end; stopped by Esc or a drawing failure, what its last complete run
// found stays and the stop joins it until it runs to its end again.
void gelv(model::State& st)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    const cad::Document* of = st.cad.doc;
    bool done = false;
    try {
        cad::Document& doc = activate(st, out);
        cad::use(st.cad.acad).ZoomExtents();
        cad::ClearErr(st);
        const cad::SelectionSet lines = cad::SelSewer(st);
        site::Levels w{doc, out, progress};
        done = site::SetGelv(w, lines.items()) == site::LevelsEnd::Done;
        if (done)
            st.run.mistakes.record(site::kGelvCommand, &doc, std::move(w.unread),
                                   std::move(w.notes));
    } catch (const cad::Error& e) {
        out.box(e.description());
    }
    if (!done && of != nullptr)
        st.run.mistakes.recordStopped(site::kGelvCommand, of, site::kGelvStopped);
}

void elvSet(model::State& st)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    try {
        cad::Document& doc = activate(st, out);
        cad::Application& acad = cad::use(st.cad.acad);
        acad.setVisible(true);
        cad::ClearErr(st);
        acad.ZoomExtents();
        cad::SelectionSet nodes = cad::SelSewer(st);
        nodes.Select(cad::kSelectAll, {{0, "Insert"}, {2, "endblock"}});
        site::Levels w{doc, out, progress};
        static_cast<void>(site::ElvSet(w, nodes, model::leadingNumber(st.panel->ValBox())));
        st.run.mistakes.record("Elv-set", &doc, std::move(w.unread));
    } catch (const cad::Error& e) {
        out.box(e.description());
    }
}

} // namespace

void Command4_Click(model::State& st) { model::networkEdit(gelv)(st); }

void Command5_Click(model::State& st) { model::networkEdit(elvSet)(st); }

} // namespace app
