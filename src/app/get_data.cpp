/*
 * Reads a design from the drawing for "Get Data". Command16_Click resets the project, then getdata
 * runs read() under a cad::Error guard. read() goes through diameters, criteria, outlets and lines
 * in that order and stops at the first stage that does not end Done. A single package is then
 * linked and pathed before the panel's stage is set.
 */
#include "app/get_data.h"

#include "app/panel_options.h"
#include "cad/command_sink.h"
#include "capture/criteria.h"
#include "capture/diameters.h"
#include "capture/inout.h"
#include "capture/messages.h"
#include "capture/sewer_lines.h"
#include "model/stages.h"
#include "model/state.h"
#include "network/connect.h"
#include "network/makepath.h"
#include "network/net.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <iterator>
#include <vector>

namespace app {

namespace {

constexpr const char* kInvalidEntry = "Invalid property value";
constexpr const char* kGetData = "Get Data"; // as the closing check of a design names it

// The strategy read from the settings into "Dia Select :"; false (and the
// list's refusal shown) when the list has no such entry.
bool chooseStrategy(model::State& st, model::Sink& out)
{
    if (Combo1_Change(st))
        return true;
    out.box(kInvalidEntry);
    return false;
}

// One package is linked at once (its outer lines included); "Solve" links a
// whole network itself. Both report their own faults.
bool linkPackage(model::State& st, model::Sink& out, model::Progress& progress)
{
    network::Net net = network::netOf(st, out, progress);
    if (network::connect(net) != network::Outcome::Completed) {
        out.log(capture::getDataStopped(capture::kLinkingFailed));
        return false;
    }
    if (network::makepath(net) != network::Outcome::Completed) {
        out.log(capture::getDataStopped(capture::kPathsFailed));
        return false;
    }
    return true;
}

void read(model::State& st, model::Sink& out, model::Progress& progress)
{
    capture::Reader r = capture::readerOf(st, out, progress);
    r.doc.Activate();
    out.log(capture::kActiveDocument + r.doc.Name());
    r.acad.ZoomExtents();
    if (capture::getdia(r) != capture::ReadEnd::Done)
        return;
    const capture::CriteriaRead criteria = capture::getcriteria(r);
    // When no criteria were found, the strategy choice is skipped and the read goes on.
    if (criteria.end != capture::ReadEnd::Done || (criteria.found && !chooseStrategy(st, out)))
        return;
    const std::string layer = st.panel->LayCombo();
    // Outlet and line mistakes are gathered into one list, so the closing check sees both under
    // "Get Data".
    std::vector<model::DrawingMistake> unread = capture::getinout(r, layer);
    st.panel->setVisible("ProgressBar1", true);
    capture::LinesRead lines = capture::readLines(r, layer, st.panel->text("Combo2"));
    unread.insert(unread.end(), std::make_move_iterator(lines.unread.begin()),
                  std::make_move_iterator(lines.unread.end()));
    // They are recorded before the lines' ending is checked, so a failed read still keeps what it
    // flagged.
    st.run.mistakes.record(kGetData, st.cad.doc, std::move(unread));
    if (lines.end != capture::ReadEnd::Done)
        return;
    // With all packages read, the stage is set without linking; a single package must link and
    // path first, or no stage is applied.
    if (!lines.allPackages && !linkPackage(st, out, progress))
        return;
    model::applyStage(*st.panel,
                      lines.allPackages ? model::Stage::GetDataAll : model::Stage::GetDataPackage);
    out.log(capture::kGetDataDone);
}

} // namespace

void getdata(model::State& st)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    try {
        read(st, out, progress);
    } catch (const cad::Error& e) {
        // Only a lost drawing adds the "not found" log line; every failure shows its description.
        if (e.number() == cad::kDisconnected)
            out.log(capture::kActiveDocumentNotFound);
        out.box(e.description());
    }
}

void Command16_Click(model::State& st)
{
    model::newproject(st.settings, st.run, st.tables);
    st.cad.linesOf = st.cad.doc;
    model::LogMsg(*st.panel, capture::kGetDataLog);
    // A DiaSelect left at 0 is set to 3 before the read, so the read never sees 0.
    if (st.settings.DiaSelect == 0)
        st.settings.DiaSelect = 3;
    getdata(st);
    // GetDataReturned is applied however read() ended, after any stage that read() set itself.
    model::applyStage(*st.panel, model::Stage::GetDataReturned);
}

} // namespace app
