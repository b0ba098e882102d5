#include "app/panel_options.h"

#include "app/guide.h"
#include "app/start.h"
#include "cad/connect.h"
#include "cad/drawing_services.h"
#include "cad/selection_sets.h"
#include "carrier/carrier.h"
#include "model/numtext.h"
#include "model/state.h"
#include "platform/cad/errors.h"

namespace app {

namespace {

// Writes `value` as item `item` of the "Title" group of every settings text.
// `quietWithoutDrawing`: a use before "Start" (error 91) shows nothing.
void writeTitleItem(model::State& st, int item, double value, bool quietWithoutDrawing)
{
    ui::Dialogs& dialogs = *st.dialogs;
    try {
        st.tables.DiaTab[0].Dia = 0;
        cad::SelectionSet texts = cad::settingsTexts(cad::use(st.cad.doc));
        st.panel->setStatusPane("Get Criteria ");
        const auto at = static_cast<std::size_t>(item);
        for (cad::Entity text : texts.items()) {
            auto title = text.GetXData(carrier::kTitleApp);
            if (!title)
                continue; // a text of the user's on the carrier layer
            if (title->size() <= at) {
                dialogs.message("The settings text on layer KULDO has no \"Title\" item "
                                + std::to_string(item));
                return;
            }
            (*title)[at].value = value;
            text.SetXData(*title);
        }
    } catch (const cad::Error& e) {
        if (!(quietWithoutDrawing && e.number() == cad::kObjectNotSet))
            dialogs.message(e.description());
        if (e.number() == cad::kDisconnected)
            dialogs.message("Not found document");
    }
}

} // namespace

void Check1_Click(model::State& st) { st.run.UpDown = st.panel->checked("Check1") ? -1 : 0; }

void Combo1_Click(model::State& st)
{
    st.settings.DiaSelect = st.panel->chosen("Combo1") + 1;
    writeTitleItem(st, carrier::kDiaSelectItem, st.settings.DiaSelect, false);
}

void Combo6_Click(model::State& st)
{
    st.settings.SysType = st.panel->chosen("Combo6");
    writeTitleItem(st, carrier::kSysTypeItem, st.settings.SysType, true);
}

bool Combo1_Change(model::State& st)
{
    model::Panel& panel = *st.panel;
    const int entry = model::toInt(st.settings.DiaSelect - 1);
    if (entry < -1 || entry >= static_cast<int>(panel.entries("Combo1").size()))
        return false;
    panel.choose("Combo1", entry);
    return true;
}

void Combo6_Change(model::State& st)
{
    model::Panel& panel = *st.panel;
    const int entry = model::toInt(st.settings.SysType);
    panel.choose("Combo6", entry);
    // Typing leaves the chosen entry as it was but its text changed.
    if (entry >= 0)
        panel.setText("Combo6", panel.entries("Combo6")[static_cast<std::size_t>(entry)]);
}

void Combo2_Click(model::State& st)
{
    const std::string name = st.panel->text("Combo2");
    try {
        cad::Document& doc = cad::use(st.cad.doc);
        for (const cad::TextStyle& style : doc.TextStyles().items())
            if (style.Name() == name)
                doc.setActiveTextStyle(style);
    } catch (const cad::Error&) {
        // The filter's choice is read by "Get Data"; the text style is a
        // convenience that a drawing without it simply does not get.
    }
}

void Combo5_Click(model::State& st)
{
    const std::string name = st.panel->text("Combo5");
    try {
        cad::Application& acad = cad::attach(st.cad.host);
        cad::Documents docs = acad.Documents();
        for (std::int32_t i = 0; i < docs.Count(); ++i) {
            cad::Document& doc = docs.Item(i);
            if (doc.Name() == name) {
                acad.setActiveDocument(doc);
                cad::bindDocument(st, doc);
            }
        }
    } catch (const cad::Error&) {
        // Skipped: "Start" below reports a missing host or drawing itself.
    }

    guideTo(st, guideStepOf("Command10"));
    Command10_Click(st);

    try {
        cad::GetXRec(st, "Lastdate", "projecttag");
        const cad::XData data = cad::use(st.cad.doc)
                                    .Dictionaries()
                                    .Item("Lastdate")
                                    .GetObject("projecttag")
                                    .GetXRecordData();
        if (!data.empty())
            model::LogMsg(*st.panel, "Last Set date : " + data.front().text());
    } catch (const cad::Error&) {
        // Without a drawing "Start" has said so already.
    }
}

void Combo5_GotFocus(model::State& st)
{
    model::Panel& panel = *st.panel;
    cad::Application* acad = st.cad.host;
    if (acad == nullptr)
        return; // no host runs: every step would fail
    const std::string name = panel.text("Combo5");
    cad::Documents docs = acad->Documents();
    bool matched = false;
    for (std::int32_t i = 0; i < docs.Count(); ++i) {
        cad::Document& doc = docs.Item(i);
        if (doc.Name() == name) {
            acad->setActiveDocument(doc);
            matched = true;
        }
    }
    if (!matched || static_cast<std::size_t>(docs.Count()) != panel.entries("Combo5").size()) {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < docs.Count(); ++i)
            names.push_back(docs.Item(i).Name());
        panel.setEntries("Combo5", names);
        if (!names.empty())
            panel.choose("Combo5", 0);
    }
    try {
        cad::Document& active = acad->ActiveDocument();
        cad::bindDocument(st, active);
        panel.setText("Combo5", active.Name());
    } catch (const cad::Error&) {
        // No drawing open: the list stays empty and the references as they were.
    }
}

} // namespace app
