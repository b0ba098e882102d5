/*
 * Runs "Out To file". It first checks that the loaded tables belong to the connected drawing. It
 * then chooses the .prn file beside the drawing, logs its name and any rename note, and writes the
 * listing. A drawing error clears the bar and shows its description.
 */
#include "app/out_file.h"

#include "cad/command_sink.h"
#include "cad/connect.h"
#include "model/state.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "tables/listing.h"
#include "tables/messages.h"
#include "tables/report_file.h"

namespace app {

void Command25_Click(model::State& st)
{
    if (!cad::tablesOfThisDrawing(st))
        return;
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    try {
        const tables::ReportPlace place = tables::reportPlace(cad::use(st.cad.doc), "prn");
        out.log(tables::kSetOutdata + place.name);
        if (!place.renamed.empty())
            out.log(place.renamed);
        tables::Listing listing = tables::listingOf(st, out, progress);
        // The listing reports how it ended itself.
        static_cast<void>(tables::OutFile(listing, place));
    } catch (const cad::Error& e) {
        progress.clear();
        out.box(e.description());
    }
}

} // namespace app
