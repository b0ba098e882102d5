// "View" (Command13_Click): the profile window of the designed network. The
// window ("Form2") is made by its first use; each "View" lays out its canvas
// and cuts and shows the sheets anew (Resize1, ff), then shows it modeless.
#pragma once

namespace model {
struct State;
}

namespace app {

void Command13_Click(model::State& st);

} // namespace app
