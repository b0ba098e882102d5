/*
 * Switches the project window between the single-value frame (Frame3) and the method frame
 * (Frame1) and keeps the settings in step. Each tab click or close first writes back whichever
 * frame is visible, then fills the next one. update1 finds the single tab by Frame3's caption,
 * while method tabs are stored through method_tabs. Form_Unload then passes the whole state to
 * setacad.
 */
#include "settings/project_form.h"

#include "model/state.h"

namespace settings {

namespace {

void showSingleTab(ProjectForm& f, const model::Settings& s, SingleTab tab)
{
    fillTab(tab, s, f.rows);
    // update1 later reads this caption to know which tab's rows to store.
    f.frame3Caption = frameCaption(tab);
    f.frame3Visible = true;
    f.frame1Visible = false;
}

void showMethodTab(ProjectForm& f, model::Settings& s, void (*show)(MethodFrame&, model::Settings&))
{
    show(f.methods, s);
    f.frame1Visible = true;
    f.frame3Visible = false;
}

} // namespace

void update1(ProjectForm& f, model::Settings& s)
{
    if (const auto tab = tabOfCaption(f.frame3Caption))
        storeTab(*tab, f.rows, s);
}

void mnutitle(ProjectForm& f, const model::Settings& s) { showSingleTab(f, s, SingleTab::Title); }

void mnuindex(ProjectForm& f, const model::Settings& s)
{
    showSingleTab(f, s, SingleTab::SheetIndex);
}

void showBasicCriteria(ProjectForm& f, const model::Settings& s)
{
    showSingleTab(f, s, SingleTab::Criteria);
}

void showStormData(ProjectForm& f, const model::Settings& s)
{
    showSingleTab(f, s, SingleTab::Storm);
}

void TabStrip1_Click(ProjectForm& f, model::Settings& s, int position)
{
    // Both frames are stored before the new tab is filled, so edits on the tab being left are
    // kept.
    if (f.frame3Visible)
        update1(f, s);
    if (f.frame1Visible)
        projectupdate(f.methods, s);
    switch (position) {
    case 1: mnutitle(f, s); break;
    case 2: showBasicCriteria(f, s); break;
    case 3: showMethodTab(f, s, showPopulation1); break;
    case 4: showMethodTab(f, s, showPopulation2); break;
    case 5: showMethodTab(f, s, showInfiltration); break;
    case 6: showMethodTab(f, s, showInflow); break;
    case 7: showStormData(f, s); break;
    case kSheetIndexTab: mnuindex(f, s); break;
    // An unknown position stores the current frame but shows nothing new, and "Pick" is hidden.
    default: break;
    }
    f.pickVisible = position == kSheetIndexTab;
}

void Command8_Click(ProjectForm& f, model::Settings& s)
{
    if (f.frame3Visible)
        update1(f, s);
    if (f.frame1Visible)
        projectupdate(f.methods, s);
    f.frame1Visible = false;
    f.frame3Visible = false;
    f.tabStripVisible = false;
}

void Form_Unload(ProjectForm& f, model::State& st)
{
    // Runs even when Frame3 is hidden, storing whichever single tab its caption still names.
    update1(f, st.settings);
    // A method tab shown is kept as "Close" keeps it, not lost to the close box.
    if (f.frame1Visible)
        projectupdate(f.methods, st.settings);
    // A failed store is shown by setacad; the window closes all the same.
    (void)setacad(st);
}

} // namespace settings
