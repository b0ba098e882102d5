/*
 * Runs "Edit" from the panel. Command1_Click wraps NetDefine in the network-edit sequence.
 * NetDefine builds a reader on the connected drawing, shows and zooms it, runs the capture stages
 * and records the lines they flag under "Edit".
 */
#include "app/edit.h"

#include "cad/command_sink.h"
#include "cad/markers.h"
#include "capture/edit.h"
#include "capture/messages.h"
#include "model/stages.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace app {

void NetDefine(model::State& st)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    try {
        capture::Reader r = capture::readerOf(st, out, progress);
        r.acad.setVisible(true);
        r.doc.Activate();
        out.log(capture::kActiveDocument + r.doc.Name());
        r.acad.ZoomExtents();
        cad::ClearErr(st);
        // Every ending has been reported by the stage that ended it. The
        // lines it erased are kept for the closing check of a design.
        std::vector<model::DrawingMistake> found;
        static_cast<void>(capture::NetDefine(r, st.panel->LayCombo(), found));
        st.run.mistakes.record("Edit", &r.doc, std::move(found));
    } catch (const cad::Error& e) {
        // A lost drawing gets one extra log line before the same description, box and "Match
        // Error" report that every drawing failure gets.
        if (e.number() == cad::kDisconnected)
            out.log(capture::kDocumentNotActive);
        out.log(e.description());
        out.box(e.description());
        out.box(capture::kEditError);
        out.log(capture::kEditError);
    }
}

void Command1_Click(model::State& st)
{
    model::networkEdit([](model::State& s) {
        model::LogMsg(*s.panel, capture::kEditLog);
        NetDefine(s);
    })(st);
}

} // namespace app
