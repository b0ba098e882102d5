// "Project": the project settings that travel with the drawing read into the
// program's settings, then the project window (Form1) shown, where the user
// edits them; the window stores them back when it closes (settings/).
#pragma once

namespace model {
struct State;
}

namespace app {

// The handler of "Project" (Command11); the dispatcher moves the guide.
// Zooms to the drawing's extents, selects the texts on layer "KULDO" (set
// "temp"; status panel 1 "Get Criteria ") and reads the first of them:
// "Criteria" to "Title" by the rules of the "Project" reader (DiaSelect then
// chosen in "Dia Select :", whose choice handling writes it back), and
// "Sheetindex" when the text carries it. Then Form1 is shown, also when the
// layer holds no text.
// A failed step is shown with its description and tried once more; when it
// fails again the command ends with "Project stopped: " and the description
// (logged and shown), without the window. A settings text that lacks one of
// the groups "Criteria" to "Title", or an item of a group it carries, and a
// strategy "Dia Select :" does not list fail that way. When the drawing is
// gone: its description, then "Not found document", and the command ends.
void Command11_Click(model::State& st);

} // namespace app
