#include "app/zone_commands.h"

#include "cad/command_sink.h"
#include "cad/markers.h"
#include "model/state.h"
#include "platform/cad/errors.h"
#include "site/packages.h"
#include "site/sub_areas.h"
#include "site/zone_passes.h"

namespace app {

namespace {

// Runs one of the commands on the drawing of the connection.
void run(model::State& st, site::ZoneEnd (*command)(site::ZoneDrawing&))
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    try {
        site::ZoneDrawing z = site::zoneDrawingOf(st, out, progress);
        (void)command(z);
    } catch (const cad::Error& e) {
        out.box(e.description());
    }
}

} // namespace

void SetRegion(model::State& st) { run(st, site::setRegion); }

void SetArea(model::State& st)
{
    cad::ClearErr(st);
    run(st, site::setArea);
}

void SetPackage(model::State& st) { run(st, site::setPackage); }

} // namespace app
