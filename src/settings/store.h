// Storing the project settings into the drawing (`setacad`): one new
// settings text on layer "KULDO" with the six groups of the carrier codec
// (carrier/carrier.h) replaces every text on that layer. The project window
// calls it when it closes; "Set Data" and "Draw Plan" call it directly.
#pragma once

namespace model {
struct State;
}

namespace settings {

enum class StoreEnd {
    Stored,
    Failed, // shown in a message box; the drawing holds the texts it held
};

// Selects the texts on layer "KULDO" (set "TEST3"), adds the layer, adds the
// settings text centred on P0 with all six groups (a LoadFactor of 0 or less
// is set to 1 first), and only then erases the texts selected before. A
// drawing failure (no drawing connected, the drawing closed, a group the
// drawing refuses) is shown with its description and leaves the old texts;
// the new text is not kept with some of its groups.
[[nodiscard]] StoreEnd setacad(model::State& st);

} // namespace settings
