// How a network operation ended. The operations hand it to their callers, who
// decide by it whether to go on; the reports of the run (net.h's sink) have
// told the user already, status panel 1 included ("Ready" after Esc, "Error"
// where the operation shows it).
#pragma once

namespace network {

enum class Outcome {
    Completed, // ran to its end without a fault
    Cancelled, // stopped by Esc
    Error,     // a fault of the network or its data was reported
};

} // namespace network
