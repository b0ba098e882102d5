// "Start": connects to the drawing host and prepares its active drawing,
// switches it to model space, reads or creates the settings file, lists the
// sewer layers and the open drawings in the panel, enables the preparation
// and data commands, and takes the stored strategy and system type into the
// panel's lists (whose choice handling writes them back to the drawing).
#pragma once

namespace model {
struct State;
}

namespace app {

// The handler of "Start" (Command10). The guide is moved by whoever runs it
// (the dispatcher, or the open-drawings list). Ends with a message when the
// connection fails (its own box); a drawing failure, or a stored strategy
// that "Dia Select :" does not list, is logged and shown with its
// description, and what was done before it stays done.
void Command10_Click(model::State& st);

} // namespace app
