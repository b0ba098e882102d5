// The package scan (">>"): the contract packages the sewer lines carry
// ("PACKAGE" item 1), each distinct name once in the order of its first
// line, for the package filter of "Get Data". Two names are the same only
// when equal character for character. Reads the drawing and changes
// nothing in it but the view. Works on the drawn network's working set
// (network/drawn_net.h); the command fills the list.
#pragma once

#include "network/drawn_net.h"
#include "network/outcome.h"

#include <string>
#include <vector>

namespace capture {

inline constexpr const char* kAllPackages = "All";

struct PackageScan {
    network::Outcome end = network::Outcome::Completed;
    // "All", then the names found (also those found before a stop); a name
    // equal to "All" is not repeated.
    std::vector<std::string> entries{kAllPackages};
};

// Zooms to the extents, takes the sewer-line selection, starts the bar and
// shows " Scan Package"; reads every line in order. Esc before a line:
// "Ready", nothing logged (Cancelled). A line without a "PACKAGE" group
// ends the scan with a box, its place logged (Error). Throws cad::Error
// when the drawing fails.
[[nodiscard]] PackageScan scanPackages(network::DrawnNet& net);

} // namespace capture
