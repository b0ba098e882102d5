/*
 * Binds each write-back command to its capture engine through run, which builds the progress bar
 * and command sink, reads the drawn network through them and passes it to the engine, discarding
 * the outcome the engine has already reported.
 */
#include "app/writeback_commands.h"

#include "app/naming_commands.h"
#include "cad/command_sink.h"
#include "capture/asbuilt_snapshot.h"
#include "capture/data_reset.h"
#include "capture/main_lines.h"
#include "capture/messages.h"
#include "capture/update_dwg.h"
#include "model/state.h"

#include <functional>

namespace app {

namespace {

// Runs an engine on the drawn network of the connection; how it ended has
// been reported by the engine.
void run(model::State& st, const std::function<network::Outcome(network::DrawnNet&)>& engine)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    network::DrawnNet net = drawnNetOf(st, out, progress);
    (void)engine(net);
}

} // namespace

void Command34_Click(model::State& st) { run(st, capture::updateDwg); }

void Command32_Click(model::State& st)
{
    // No returns before the network is read, so the drawing stays unchanged.
    if (!st.dialogs->yesNo(capture::kDataResetQuestion))
        return;
    run(st, capture::dataReset);
}

void Command39_Click(model::State& st) { run(st, capture::asbuiltSnapshot); }

void Command36_Click(model::State& st) { run(st, capture::markMainLines); }

void Command41_Click(model::State& st)
{
    // A nonzero ExcelNet ends the command before anything is read.
    if (st.run.ExcelNet != 0)
        return;
    run(st, [&st](network::DrawnNet& net) { return capture::copyMainLines(net, st.settings); });
}

} // namespace app
