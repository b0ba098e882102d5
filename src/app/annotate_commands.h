// The annotation commands of the panel over the engines of src/annotate:
// "Set Sheet" (Command35_Click), "SetDataBlock" (Command48_Click),
// " Depth-Velocity" (Command38_Click), " C INV" (Command40_Click),
// "Asbuilt- dia" (Command42_Click) and "Color Zone" (Command45_Click). Each
// reads the panel's sewer layer (and " C INV" its base level in Text3),
// runs its engine on the connected drawing and shows a drawing failure's
// description in a box.
#pragma once

namespace model {
struct State;
}

namespace app {

void Command35_Click(model::State& st);
void Command48_Click(model::State& st);
void Command38_Click(model::State& st);
void Command40_Click(model::State& st);
void Command42_Click(model::State& st);
void Command45_Click(model::State& st);

} // namespace app
