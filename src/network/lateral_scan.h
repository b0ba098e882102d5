// The frame the lateral and manhole naming share: the sewer lines of the
// drawing scanned into a work table of their network address ("MAA" items 1
// to 6), and the cutting of the network into laterals, the rows of the path
// table (between them the choice of the main upstream line at each node,
// lateral_mains.h). A lateral starts at a head line
// (no main upstream line) and runs downstream as long as each line is the
// main upstream line of the next. Every walk is bounded by the number of
// lines and reports a loop (walks.h).
#pragma once

#include "network/drawn_net.h"
#include "network/outcome.h"
#include "network/path_table.h"
#include "network/walks.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace network {

// How the command names: "Set-lateral" (main lines by colour), "By Len"
// (by the longest upstream run) or "Mhname" (manholes; no choice made).
enum class NamingMode { Colours = 1, Lengths = 2, Manholes = 10 };

// One row of the work table. Line references are own numbers, 0 for none.
struct AddrRow {
    std::int32_t down = 0;              // downstream line
    std::int32_t up = 0;                // main upstream line; 0: a head line
    std::array<std::int32_t, 3> more{}; // first, second, third further upstream line
    std::int32_t level = 0;             // level of the line's lateral; 0 not reached
    std::int32_t lateral = 0;           // row of the path table
    std::int32_t state = 0;             // naming state (lateral_naming.h)
};

// The "SEWER" items of a line that the naming reads: the manhole names and
// the lateral name it shows.
struct LineNames {
    std::string from;  // item 1
    std::string to;    // item 2
    std::string shown; // item 8
};

// The work of one naming run on n sewer lines; rows 0..n, row 0 blank.
// What the run gives the lines (colours, names, the address) is kept here
// and reaches the drawing once per line: on the line when it is drawn again
// in lateral order (line_order.h), else on the line itself (lateral_writes.h)
// at the end of the run, also when it stops early.
struct Laterals {
    DrawnNet& net;
    NamingMode mode;
    std::int32_t n = 0;
    std::vector<AddrRow> addr;
    std::vector<std::int32_t> colour; // each line's colour as the run gives it
    std::vector<std::int32_t> drawn;  // each line's colour in the drawing
    std::vector<std::string> name;    // each line's lateral name as the line shows it
    std::vector<std::string> written; // the hierarchical names ("MAA" item 8) once named
    std::vector<LineNames> sewer;     // each line's "SEWER" names as the drawing holds them
    std::int32_t largestColour = 0;   // the largest colour the scan met
    bool settled = false;             // every line holds what the run gave it
    LoopReport loop;

    Laterals(DrawnNet& drawn, NamingMode m)
        : net(drawn), mode(m), loop(drawn.t, drawn.out, LoopReport::Lines::Drawn)
    {
    }

    AddrRow& at(std::int32_t i) { return addr[static_cast<std::size_t>(i)]; }
    const AddrRow& at(std::int32_t i) const { return addr[static_cast<std::size_t>(i)]; }
    std::string& nameOf(std::int32_t i) { return name[static_cast<std::size_t>(i)]; }
    std::int32_t colourOf(std::int32_t i) const { return colour[static_cast<std::size_t>(i)]; }
    bool named() const { return !written.empty(); }
    // Gives line i colour c (a level beyond the last colour number 255 gets 255).
    void paint(std::int32_t i, std::int32_t c);
    // Whether line i continues into its downstream line (is its main upstream line).
    bool continues(std::int32_t i) const { return at(i).down != 0 && at(at(i).down).up == i; }
};

// Walks the lateral of path row p: from its head down the lines it
// continues into (`fromHead`), else from its last line up the main upstream
// lines; `visit`(line) is called for each line and ends the walk by
// returning false. False after a walk in a loop (reported).
template <typename Visit>
[[nodiscard]] bool walkLateral(Laterals& w, std::int32_t p, bool fromHead, Visit&& visit)
{
    WalkLimit limit(w.n);
    std::int32_t j = pathCell(w.net.t, p, fromHead ? kPathFirst : kPathLast);
    while (j != 0 && visit(j)) {
        j = fromHead ? (w.continues(j) ? w.at(j).down : 0) : w.at(j).up;
        if (j != 0 && !limit.step()) {
            w.loop(j);
            return false;
        }
    }
    return true;
}

// The scan: activates the drawing, logs "Active Document =" & its name,
// zooms to its extents, takes the sewer-line selection (n lines), shows
// "Get data" and logs "Set Latral". Each line in selection order must carry
// "MAA" items 1 to 6 and a "SEWER" group (else the box "Edit Error",
// Error) and have its place as item 1 (else "Match error" in a box and the
// log, Error); Ent(i) and the work table row i are filled from it (links
// outside 1..n read as none). Naming lateral names, a line with a main
// upstream line is coloured 21. Esc: "Cancel", Cancelled. Ends with the
// status "Set Latral" and the bar at 0.
[[nodiscard]] Outcome scanLines(Laterals& w);

// The laterals: nPath and Path (rows 0..nPath, column 1 the head line,
// column 2 the last line) in the order of the head lines, each line's
// lateral; a single-line lateral entering as first further upstream line is
// coloured 6, as second 7. A walk in a loop: Error.
[[nodiscard]] Outcome cutLaterals(Laterals& w);

} // namespace network
