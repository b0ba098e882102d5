// The panel's option controls: "Up to Down" (Check1), the diameter-selection
// strategy "Dia Select :" (Combo1) and the system type "System :" (Combo6),
// which a choice writes at once into every settings text of the drawing, the
// package filter (Combo2) and the open-drawings list "Active Document :"
// (Combo5), which switches the host's active drawing and runs "Start" on it.
#pragma once

namespace model {
struct State;
}

namespace app {

// "Up to Down": UpDown is -1 while the box is ticked, else 0.
void Check1_Click(model::State& st);

// A choice in "Dia Select :" (DiaSelect := entry + 1) or "System :"
// (SysType := entry), by the user or by program: the value is written as
// "Title" item 10 or 11 of every settings text on layer "KULDO" (set
// "temp"); texts without a "Title" group are passed over. A drawing failure
// is shown with its description (for the system type not when no drawing is
// connected yet) and, when the drawing was closed, "Not found document"; the
// setting keeps its new value.
void Combo1_Click(model::State& st);
void Combo6_Click(model::State& st);

// Choose in the lists the entries of the stored DiaSelect (entry
// DiaSelect - 1, rounded; 0 chooses none) and SysType; a changed choice runs
// the choice handling above. Combo1_Change gives false, choosing nothing,
// when "Dia Select :" has no entry for the stored strategy. Combo6_Change
// also runs when the user types into "System :" and puts the stored choice
// back (SysType is -1 for none or 0..3, the list's entries).
[[nodiscard]] bool Combo1_Change(model::State& st);
void Combo6_Change(model::State& st);

// A choice in the package filter: a text style of the drawing of that name
// becomes the active text style. Failures are ignored.
void Combo2_Click(model::State& st);

// A choice in "Active Document :": the open drawing of that name becomes the
// active drawing, "Start" runs on it (the guide moves to "Start"), and the
// drawing's "Lastdate" stamp is logged. A failing step is skipped.
void Combo5_Click(model::State& st);

// "Active Document :" receives the focus: the drawing it names is made
// active; when drawings were opened or closed since the list was filled, or
// none has that name, the list is filled anew and its first entry chosen
// (which runs the choice above). The list then names the active drawing.
// A failing step is skipped.
void Combo5_GotFocus(model::State& st);

} // namespace app
