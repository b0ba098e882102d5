/*
 * Fills the command panel's lists and first texts, and sets each control's enabled state from the
 * layout table. It also hands every list choice to the command table. initPanel stores the panel
 * in the state, so it must run before any command reads st.panel. Command29 shows or hides the log
 * box and asks for a panel height to suit.
 */
#include "app/commands.h"
#include "app/panel_layout.h"
#include "model/cfg_file.h"
#include "model/numtext.h"
#include "model/state.h"

namespace app {

namespace {

const std::vector<std::string> kSystems{"Conventional", "Simplified", "SDGS", "Water"};
const std::vector<std::string> kDiaSelect{"Low+", "Low", "Medume", "Large", "Large+"};
const std::vector<std::string> kSelect{"Select all sewer", "Select all elevation code"};
const std::vector<std::string> kLatname{"Att10101",  "Att1-1",     "prefix-01",   "L01",
                                        "Latno-101", "Latno-1010", "Latno-10101", "Unchange color"};
const std::vector<std::string> kMhname{"End Att100", "Lat Att-01", "End-prefix", "Lat-prefix",
                                       "Latno-101",  "Latno-1010", "Latno-10101"};

constexpr float kLogHiddenHeight = 2200; // twips asked for when the log is hidden
constexpr float kLogShownHeight = 4500;

} // namespace

void initPanel(model::State& st, model::Panel& panel, const Commands& commands)
{
    st.panel = &panel;

    panel.setEntries("Combo6", kSystems);
    panel.setText("Combo6", kSystems.front());
    panel.setEntries("Combo1", kDiaSelect);
    panel.setEntries("Combo7", kSelect);
    panel.setText("Combo7", "Combo7");
    panel.setEntries("Combo8", kLatname);
    panel.setEntries("Combo9", kMhname);
    panel.choose("Combo8", 0);
    panel.choose("Combo9", 0);

    // DiaSelect counts from 1 while list entries count from 0, so a setting of 3 chooses "Medume".
    panel.choose("Combo1", model::toInt(st.settings.DiaSelect) - 1);
    panel.setEntries("Combo2", {"All"});
    panel.choose("Combo2", 0);
    st.run.CfgFile = model::defaultCfgFile();

    // Every control in the layout table gets its enabled state here, so that table alone decides
    // what is usable at start.
    for (const PanelControl& c : panelControls())
        panel.setEnabled(std::string(c.name), c.enabled);
    panel.setText("Text1", "20");
    panel.setText("Text3", "0");
    panel.setText("Combo5", " ");
    panel.setStatusPane(std::string(kStatusAtStart));

    // The hook keeps st and commands by reference, so both must outlive the panel.
    panel.setChoiceHook([&st, &commands](const std::string& list) { commands.raise(st, list); });
}

void Command29_Click(model::State& st)
{
    model::Panel& panel = *st.panel;
    const bool shown = panel.visible("Text2");
    panel.setVisible("Text2", !shown);
    // shown is the state before the toggle: hiding the log asks for 2200, showing it asks for
    // 4500.
    panel.requestHeight(shown ? kLogHiddenHeight : kLogShownHeight);
}

} // namespace app
