/*
 * Reads the project settings from the first settings text of the drawing, then shows the project
 * window. Command11_Click splits the work into steps and runs each one through runStep, which
 * shows a failure and tries the step once more. readGroup throws Unreadable for a text the window
 * cannot use, so that case is handled like a drawing error. The steps share the found text through
 * an optional that the selection step fills.
 */
#include "app/project.h"

#include "app/panel_options.h"
#include "cad/selection_sets.h"
#include "carrier/carrier.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <optional>
#include <stdexcept>

namespace app {

namespace {

// A settings text that cannot be read as the window needs it.
class Unreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// group must be a valid index into kGroupNames; the callers pass 0..kTitleGroup or
// kSheetindexGroup.
const char* groupName(int group) { return carrier::kGroupNames[static_cast<std::size_t>(group)]; }

// Runs one step of the command; a failure is shown and the step tried once
// more. False when the command ends.
template <typename Step> bool runStep(model::State& st, Step&& step)
{
    // On the first failure the description is shown and the loop repeats the step. A second
    // failure logs and shows "Project stopped: " and ends the command.
    for (int attempt = 1;; ++attempt) {
        std::string description;
        bool gone = false;
        try {
            step();
            return true;
        } catch (const cad::Error& e) {
            description = e.description();
            // A disconnected or missing drawing is not retried: it ends the command at once, on
            // any attempt.
            gone = e.number() == cad::kDisconnected || e.number() == cad::kNoDocument;
        } catch (const Unreadable& e) {
            description = e.what();
        }
        if (gone) {
            st.dialogs->message(description);
            st.dialogs->message("Not found document");
            return false;
        }
        if (attempt > 1) {
            model::LogMsg(*st.panel, "Project stopped: " + description);
            st.dialogs->message("Project stopped: " + description);
            return false;
        }
        st.dialogs->message(description);
    }
}

// Group `group` of the settings text into the settings; the strategy read
// with "Title" is chosen in "Dia Select :".
void readGroup(model::State& st, const cad::Entity& text, int group)
{
    const auto items = text.GetXData(groupName(group));
    if (!items)
        throw Unreadable(std::string("The settings text on layer KULDO has no \"")
                         + groupName(group) + "\" group");
    // The group must have more items than itemCount(group). For example, a count of 11 needs at
    // least 12 items, because item 11 is read.
    if (static_cast<int>(items->size()) <= carrier::itemCount(group))
        throw Unreadable(std::string("The \"") + groupName(group)
                         + "\" group of the settings text on layer KULDO has no item "
                         + std::to_string(carrier::itemCount(group)));
    carrier::readSettingsGroup(st.settings, group, *items, carrier::CarrierReader::Project);
    // A stored strategy that the list lacks is treated as unreadable, so it is retried and then
    // stops the command.
    if (group == carrier::kTitleGroup && !Combo1_Change(st))
        throw Unreadable("Invalid property value");
}

} // namespace

void Command11_Click(model::State& st)
{
    if (!runStep(st, [&] { cad::use(st.cad.acad).ZoomExtents(); }))
        return;
    std::optional<cad::Entity> text;
    if (!runStep(st, [&] {
            st.tables.DiaTab[0].Dia = 0;
            const cad::SelectionSet texts = cad::settingsTexts(cad::use(st.cad.doc));
            st.panel->setStatusPane("Get Criteria ");
            // An empty layer leaves the text unset: no group is read, and the window is still
            // shown.
            if (texts.Count() > 0)
                text = texts.Item(0);
        }))
        return;
    if (text) {
        // Each group is its own step, so a failure repeats only that group. "Title" comes last,
        // and its strategy choice follows the earlier groups.
        for (int group = 0; group <= carrier::kTitleGroup; ++group)
            if (!runStep(st, [&] { readGroup(st, *text, group); }))
                return;
        if (!runStep(st, [&] {
                // "Sheetindex" is optional and is read only when the text carries it.
                if (text->GetXData(groupName(carrier::kSheetindexGroup)))
                    readGroup(st, *text, carrier::kSheetindexGroup);
            }))
            return;
    }
    st.windows->show("Form1");
}

} // namespace app
