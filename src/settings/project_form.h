// The project window Form1 apart from its widgets: which frame and which
// rows are shown, the box texts, and what a tab click, "Close" and closing
// the window do with them. The caption of the single-value frame (Frame3)
// names the tab its boxes belong to, that of the method frame (Frame1) the
// method tab its controls belong to; they go into the project settings only
// when that tab is left or the window closes (single_tabs.h,
// method_tabs.h). The window (gui/project_window.h) shows this state and hands the
// user's typing back.
#pragma once

#include "settings/method_tabs.h"
#include "settings/single_tabs.h"
#include "settings/store.h"

#include <array>
#include <string>

namespace model {
struct State;
}

namespace settings {

// The tabs of TabStrip1 in order (positions 1 to 8): caption and key.
struct TabEntry {
    const char* caption;
    const char* key;
};
inline constexpr std::array<TabEntry, 8> kTabs{{
    {"Title", "mnutitle"},
    {"Criteria", "mnucriteria"},
    {"Population(1)", "mnupop1"},
    {"Population(2)", "mnupop2"},
    {"Infiltration", "mnuinfilt"},
    {"Inflow", "mnuflow"},
    {"Storm", "mnustorm"},
    {"Sheet Index", "mnuindex"},
}};
inline constexpr int kSheetIndexTab = 8;

struct ProjectForm {
    BoxRows rows;                         // Label2(k), Text2(k) of Frame3
    std::string frame3Caption = "Frame3"; // no single-value tab shown yet
    bool frame3Visible = false;
    MethodFrame methods; // Frame1, the frame of the method tabs
    bool frame1Visible = false;
    bool pickVisible = false; // Command1 "Pick"
    bool tabStripVisible = true;
};

// Stores the boxes of the single-value tab that the caption of Frame3 names;
// any other caption stores nothing.
void update1(ProjectForm& f, model::Settings& s);

// The single-value tabs shown: their rows filled from the settings, Frame3
// captioned for them and shown, Frame1 hidden.
void mnutitle(ProjectForm& f, const model::Settings& s);
void mnuindex(ProjectForm& f, const model::Settings& s);
void showBasicCriteria(ProjectForm& f, const model::Settings& s);
void showStormData(ProjectForm& f, const model::Settings& s);

// A click on the tab at `position` (1 to 8), the tab shown included: the
// tab shown is stored, then the clicked tab is shown; "Pick" only on "Sheet
// Index". The method tabs (3 to 6) show Frame1.
void TabStrip1_Click(ProjectForm& f, model::Settings& s, int position);

// "Close": stores the tab shown and hides both frames and the tab strip;
// the window then closes (Form_Unload).
void Command8_Click(ProjectForm& f, model::Settings& s);

// The window closes ("Close" or its close box): the boxes of the last
// single-value tab shown and a method tab still shown are stored, then
// every setting goes into the drawing (setacad).
void Form_Unload(ProjectForm& f, model::State& st);

} // namespace settings
