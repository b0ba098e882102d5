/*
 * Search panel handlers of the edit panel: Option2 picks the criterion and clears the result list,
 * Comand1 runs findEntries with the boxes' values, stores the sorted entries in List1 and steps to
 * an entry, whose line the editor finds a sheet for. Command24 shows the count, minimum and
 * maximum; Command27 marks each listed line's start point in the drawing.
 */
#include "cad/connect.h"
#include "cad/markers.h"
#include "model/rows.h"
#include "platform/cad/errors.h"
#include "profile/editor/edit_panel.h"

namespace profile::editor {

void EditPanel::Command18_Click() { c.Frame3 = true; }

void EditPanel::Command19_Click()
{
    c.Frame3 = false;
    c.canvasLeftTwips = 2.5;
}

void EditPanel::Command28_Click()
{
    // Cycles the canvas offset 2.5, 5, 7.5, 10, then back to 2.5.
    c.canvasLeftTwips = c.canvasLeftTwips < 10 ? c.canvasLeftTwips + 2.5 : 2.5;
}

void EditPanel::Option2_Click(int index)
{
    c.Option2 = index;
    c.List1 = {};
    ++c.List1Revision;
    c.Txt1.clear();
}

void EditPanel::setOption3(int index) { c.Option3 = index; }

void EditPanel::Comand1_Click()
{
    const auto criterion = static_cast<Criterion>(c.Option2);
    c.List1 = {};
    // A manhole search always runs without a filter.
    if (criterion == Criterion::ManholeName)
        setOption3(0);
    c.List1.items =
        findEntries(ed.st.tables, {criterion, c.Txt1, static_cast<Filter>(c.Option3), c.Text5});
    ++c.List1Revision;
    // Laterals and diameter changes ignore the filter, so the option is reset to none after them.
    if (criterion == Criterion::Latral || criterion == Criterion::ChangeDia)
        setOption3(0);
    Comand2_Click();
}

void EditPanel::Comand2_Click()
{
    if (c.List1.items.empty())
        return;
    // Moves one entry on, staying on the last, then shows that entry's sheet.
    if (c.List1.ListIndex < static_cast<int>(c.List1.items.size()) - 1)
        ++c.List1.ListIndex;
    List1_DblClick();
}

void EditPanel::List1_DblClick()
{
    const std::string entry = c.List1.text();
    if (!entry.empty())
        ed.findsheet(entryLine(entry));
}

void EditPanel::Command24_Click() { ed.st.dialogs->message(searchInfo(c.List1.items)); }

void EditPanel::Command27_Click()
{
    if (!cad::drawingConnected(ed.st))
        return;
    model::Tables& t = ed.st.tables;
    cad::ClearErr(ed.st);
    for (const std::string& entry : c.List1.items) {
        const std::int32_t n = entryLine(entry);
        // Entries whose line has no drawing entity are skipped.
        if (n < 1 || n >= static_cast<std::int32_t>(t.Ent.size()))
            continue;
        const cad::Entity& e = t.Ent[static_cast<std::size_t>(n)];
        if (e.isNull())
            continue;
        // An entry whose entity cannot be read is skipped; the loop goes on.
        try {
            cad::ErrMark(ed.st, e.StartPoint(), 8, "");
        } catch (const cad::Error&) {
        }
    }
}

void EditPanel::Command41_Click() { c.Frame9 = true; }

void EditPanel::Command42_Click()
{
    c.Frame9 = false;
    redraw();
}

} // namespace profile::editor
