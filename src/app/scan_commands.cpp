/*
 * Runs the scanning commands through trapped. trapped makes the progress, a command sink and the
 * drawn network, calls the command, and puts the description of any cad::Error from either part
 * into a box. "Get Mh" records the names it finds as mistakes and stamps a record. The package
 * scan fills and chooses the package filter. The lateral-name listing only writes to the log.
 */
#include "app/scan_commands.h"

#include "app/naming_commands.h"
#include "cad/command_sink.h"
#include "cad/drawing_services.h"
#include "cad/markers.h"
#include "capture/lateral_names.h"
#include "capture/manhole_texts.h"
#include "capture/messages.h"
#include "capture/package_scan.h"
#include "model/stages.h"
#include "model/state.h"
#include "network/messages.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <functional>
#include <string>

namespace app {

namespace {

// The group code given to both texts of the record that "Get Mh" writes.
constexpr std::int32_t kRecordCode = 2;

// Runs `command` on the drawn network of the connection under the
// command's error trap: a drawing failure goes into a box.
void trapped(model::State& st,
             const std::function<void(network::DrawnNet&, model::Sink&, model::Progress&)>& command)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    // The network is built inside the try, so a failure while building it is also shown in a box.
    try {
        network::DrawnNet net = drawnNetOf(st, out, progress);
        command(net, out, progress);
    } catch (const cad::Error& e) {
        out.box(e.description());
    }
}

} // namespace

void Command33_Click(model::State& st)
{
    trapped(st, [&st](network::DrawnNet& net, model::Sink& out, model::Progress& progress) {
        // Earlier error markers are erased before the names are taken.
        cad::ClearErr(st);
        capture::MhTextsRun run = capture::manholeNamesFromTexts(net);
        // A run that did not complete returns before recording, so the mistakes and the record
        // keep their previous contents.
        if (run.end != network::Outcome::Completed)
            return;
        // A design on these names names their mistakes again.
        st.run.mistakes.record(capture::kGetMhCommand, &net.doc, std::move(run.found));
        cad::GetXRec(st, network::kMhnameDictionary, network::kMhnameKey);
        // The record gets the mark, then the line count as decimal text; for example, 42 lines
        // write "42".
        net.doc.Dictionaries()
            .Item(network::kMhnameDictionary)
            .GetObject(network::kMhnameKey)
            .SetXRecordData({cad::xText(kRecordCode, network::kGetMhnameMark),
                             cad::xText(kRecordCode, std::to_string(run.lines))});
        progress.clear();
        out.log(capture::kGetMhnameDone);
    });
}

void Command28_Click(model::State& st)
{
    trapped(st, [&st](network::DrawnNet& net, model::Sink&, model::Progress&) {
        const capture::PackageScan scan = capture::scanPackages(net);
        st.panel->setEntries("Combo2", scan.entries);
        // The first entry is chosen even after a stopped scan; only a completed scan applies the
        // stage.
        st.panel->choose("Combo2", 0);
        if (scan.end == network::Outcome::Completed)
            model::applyStage(*st.panel, model::Stage::PackageScan);
    });
}

void Command23_Click(model::State& st)
{
    trapped(st, [](network::DrawnNet& net, model::Sink&, model::Progress&) {
        (void)capture::listLateralNames(net);
    });
}

} // namespace app
