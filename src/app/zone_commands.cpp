#include "app/zone_commands.h"

#include "cad/command_sink.h"
#include "cad/markers.h"
#include "model/state.h"
#include "platform/cad/errors.h"
#include "site/packages.h"
#include "site/sub_areas.h"
#include "site/zone_mistakes.h"
#include "site/zone_passes.h"

namespace app {

namespace {

// Runs one of the commands on the drawing of the connection; what it left
// unread there and the mistakes its zones stand on are kept under `name` for
// the closing check of a design.
void run(model::State& st, site::ZoneEnd (*command)(site::ZoneDrawing&), const char* name)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    try {
        site::ZoneDrawing z = site::zoneDrawingOf(st, out, progress);
        (void)command(z);
        st.run.mistakes.record(name, &z.doc, site::mistakesOf(z));
        if (z.written)
            st.run.mistakes.recordWritten(&z.doc, *z.written);
    } catch (const cad::Error& e) {
        out.box(e.description());
    }
}

} // namespace

void SetRegion(model::State& st) { run(st, site::setRegion, "Region"); }

void SetArea(model::State& st)
{
    cad::ClearErr(st);
    run(st, site::setArea, "Set Area");
}

void SetPackage(model::State& st) { run(st, site::setPackage, "Set Package"); }

} // namespace app
