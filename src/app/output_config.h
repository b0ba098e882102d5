// ".." on the panel (Command26) and "--" in the grid window: the output
// configuration window "Output config " (Form4) shown modeless; one window,
// brought to the front when it is open.
#pragma once

namespace model {
struct State;
}

namespace app {

// Shows Form4, loading it (the views read from the settings file) when it
// is not open.
void showOutputConfig(model::State& st);

} // namespace app
