#include "app/naming_commands.h"

#include "cad/command_sink.h"
#include "cad/drawing_services.h"
#include "cad/markers.h"
#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "capture/manhole_texts.h"
#include "model/state.h"
#include "network/match_net.h"
#include "network/messages.h"
#include "network/set_latral.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <functional>

namespace app {

namespace {

constexpr std::int32_t kMhnameBase = 10;

// Runs an engine on the drawing under the commands' error trap: a drawing
// failure is logged and shown with its description. How the engine ended
// has been reported by the engine itself.
void onDrawing(model::State& st, const std::function<network::Outcome(network::DrawnNet&)>& engine)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    try {
        network::DrawnNet net = drawnNetOf(st, out, progress);
        engine(net);
    } catch (const cad::Error& e) {
        out.log(e.description());
        out.box(e.description());
    }
}

void nameLaterals(model::State& st, network::NamingMode mode)
{
    const int option = st.panel->chosen("Combo8");
    onDrawing(st, [&](network::DrawnNet& net) {
        cad::ClearErr(st);
        return network::SetLatral(net, mode, option);
    });
}

// Whether the manhole names may be set: yes unless the record says they
// came from texts and the user does not confirm.
bool mayRename(model::State& st)
{
    cad::GetXRec(st, network::kMhnameDictionary, network::kMhnameKey);
    const cad::XData record = cad::use(st.cad.doc)
                                  .Dictionaries()
                                  .Item(network::kMhnameDictionary)
                                  .GetObject(network::kMhnameKey)
                                  .GetXRecordData();
    if (record.empty() || record[0].text() != network::kGetMhnameMark)
        return true;
    return st.dialogs->yesNo(network::kLaterGetMhname);
}

} // namespace

network::DrawnNet drawnNetOf(model::State& st, model::Sink& out, model::Progress& progress)
{
    cad::Document& doc = cad::use(st.cad.doc);
    return network::DrawnNet{
        doc,
        st.cad.MdlSpace,
        st.panel->LayCombo(),
        [&st] { return cad::SelSewer(st).items(); },
        [&doc](const std::string& name) { return cad::freshSet(doc, name); },
        [&out](std::vector<cad::Entity>& inserts, const std::string& block,
               const std::string& as) {
            // Naming chooses no pipe: what it leaves unread is named only.
            (void)cad::logUnread(cad::unreadInserts(inserts, block, as), out);
        },
        st.tables,
        out,
        progress,
        st.run.UpDown != 0,
    };
}

void Command2_Click(model::State& st) { onDrawing(st, network::MatchNet); }

void Command3_Click(model::State& st) { nameLaterals(st, network::NamingMode::Colours); }

void Command44_Click(model::State& st) { nameLaterals(st, network::NamingMode::Lengths); }

void Command6_Click(model::State& st)
{
    const int option = kMhnameBase + st.panel->chosen("Combo9");
    onDrawing(st, [&](network::DrawnNet& net) {
        if (!mayRename(st))
            return network::Outcome::Cancelled;
        cad::ClearErr(st);
        const network::Outcome named =
            network::SetLatral(net, network::NamingMode::Manholes, option);
        // The manholes no longer take their names from the texts.
        if (named == network::Outcome::Completed)
            st.run.mistakes.record(capture::kGetMhCommand, &net.doc, {});
        return named;
    });
}

} // namespace app
