// How a network operation ended. The linking and the network check hand it
// to their callers, who decide by it whether to go on; status panel 1 shows
// the same ending for the user ("Ready" after Esc, "Error" after a fault).
#pragma once

namespace network {

enum class Outcome {
    Completed, // ran to its end
    Cancelled, // stopped by Esc
    Error,     // stopped by a fault of the network or its data
};

} // namespace network
