#include "app/zone_commands.h"

#include "cad/command_sink.h"
#include "cad/markers.h"
#include "model/state.h"
#include "platform/cad/errors.h"
#include "site/packages.h"
#include "site/sub_areas.h"
#include "site/zone_messages.h"
#include "site/zone_mistakes.h"
#include "site/zone_passes.h"

#include <optional>

namespace app {

namespace {

// Runs one of the commands on the drawing of the connection. What it left
// unread there and the mistakes its zones stand on are kept under `name` for
// the closing check of a design when it runs to its end; when Esc, data it
// cannot use or a drawing failure stops it, what its last complete run found
// stays, and `stopped` (none: nothing), or the text the command set for a
// stop past that point (ZoneDrawing::stopped), joins it as a mistake until it
// runs to its end again.
void run(model::State& st, site::ZoneEnd (*command)(site::ZoneDrawing&), const char* name,
         const char* stopped)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    const cad::Document* of = st.cad.doc;
    bool done = false;
    std::optional<site::ZoneDrawing> z;
    try {
        z.emplace(site::zoneDrawingOf(st, out, progress));
        done = command(*z) == site::ZoneEnd::Done;
        if (done) {
            st.run.mistakes.record(name, &z->doc, site::mistakesOf(*z));
            if (z->written)
                st.run.mistakes.recordWritten(&z->doc, *z->written);
        }
    } catch (const cad::Error& e) {
        out.box(e.description());
    }
    if (!done && stopped != nullptr && of != nullptr)
        st.run.mistakes.recordStopped(name, of,
                                      z && z->stopped != nullptr ? z->stopped : stopped);
}

} // namespace

void SetRegion(model::State& st) { run(st, site::setRegion, "Region", site::kRegionStopped); }

void SetArea(model::State& st)
{
    cad::ClearErr(st);
    run(st, site::setArea, "Set Area", site::kSetAreaStopped);
}

void SetPackage(model::State& st) { run(st, site::setPackage, "Set Package", nullptr); }

} // namespace app
