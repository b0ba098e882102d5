/*
 * Connects to the host, then prepares the panel for the connected drawing. It loads the
 * configuration, fills the sewer-layer list and the open-drawings list, and opens the Start stage.
 * It then puts the strategy and system type of the first settings text into the panel's lists. A
 * missing or unlisted choice ends it, as does a drawing error, with "Start stopped: " and the
 * description logged and the description shown.
 */
#include "app/start.h"

#include "app/panel_options.h"
#include "cad/connect.h"
#include "cad/selection_sets.h"
#include "carrier/carrier.h"
#include "model/cfg_file.h"
#include "model/numtext.h"
#include "model/stages.h"
#include "model/state.h"
#include "platform/cad/database.h"
#include "platform/cad/errors.h"

namespace app {

namespace {

constexpr std::string_view kSewerPrefix = "SEWER";

// Every layer whose name begins with "SEWER" in any case, in drawing order.
std::vector<std::string> sewerLayers(cad::Document& doc)
{
    std::vector<std::string> names;
    for (const cad::Layer& layer : doc.Layers().items()) {
        const std::string name = layer.Name();
        // Only the first five characters are upper-cased and compared. "sewer_main" matches, while
        // a shorter name such as "Sew" gives "SEW" and fails.
        if (cad::upper(name.substr(0, kSewerPrefix.size())) == kSewerPrefix)
            names.push_back(name);
    }
    return names;
}

void listDrawings(model::Panel& panel, cad::Application& acad)
{
    std::vector<std::string> names;
    cad::Documents docs = acad.Documents();
    for (std::int32_t i = 0; i < docs.Count(); ++i)
        names.push_back(docs.Item(i).Name());
    panel.setEntries("Combo5", names);
    // The list's text is set to the active drawing's name rather than choosing an entry.
    panel.setText("Combo5", acad.ActiveDocument().Name());
}

// The strategy and system type stored in the first settings text; false
// when it lacks them.
bool readTitleChoices(model::Settings& s, const cad::Entity& text)
{
    const auto title = text.GetXData(carrier::kTitleApp);
    // Only the size needed for kSysTypeItem is checked; kDiaSelectItem is read from the same
    // group.
    if (!title || title->size() <= static_cast<std::size_t>(carrier::kSysTypeItem))
        return false;
    s.DiaSelect = (*title)[carrier::kDiaSelectItem].number();
    s.SysType = (*title)[carrier::kSysTypeItem].number();
    // A system type outside 0..3 becomes 0, so 7 becomes 0. DiaSelect is not clamped here;
    // Combo1_Change checks it.
    if (s.SysType < 0 || s.SysType > 3)
        s.SysType = 0;
    return true;
}

void report(model::State& st, const std::string& description)
{
    model::LogMsg(*st.panel, "Start stopped: " + description);
    st.dialogs->message(description);
}

} // namespace

void Command10_Click(model::State& st)
{
    model::Panel& panel = *st.panel;
    try {
        // A failed connection ends the command without logging "Start stopped".
        if (!cad::ConnectAcad(st))
            return;
        cad::Document& doc = cad::use(st.cad.doc);
        doc.setActiveSpace(1);
        model::loadcfg(st);

        panel.setEntries("Combo4", sewerLayers(doc));
        panel.setEnabled("Combo6", true);
        listDrawings(panel, cad::use(st.cad.acad));
        panel.choose("Combo4", 0);
        model::applyStage(panel, model::Stage::Start);
        st.tables.DiaTab[0].Dia = 0;

        cad::SelectionSet texts = cad::settingsTexts(doc);
        panel.setStatusPane("Get Criteria ");
        // With no settings text, the lists keep their choices and "Start..." is still logged.
        if (texts.Count() > 0) {
            if (!readTitleChoices(st.settings, texts.Item(0))) {
                report(st, "The settings text on layer KULDO has no strategy and system type "
                           "(\"Title\" items 10 and 11)");
                return;
            }
            // The strategy is applied before the system type, so an unlisted strategy leaves
            // "System :" unchanged.
            if (!Combo1_Change(st)) {
                report(st, "The settings text on layer KULDO names the strategy "
                               + model::numText(st.settings.DiaSelect)
                               + ", which \"Dia Select :\" does not list");
                return;
            }
            Combo6_Change(st);
        }
        model::LogMsg(panel, "Start...");
    } catch (const cad::Error& e) {
        report(st, e.description());
    }
}

} // namespace app
