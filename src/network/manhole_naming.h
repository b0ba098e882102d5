// The manhole naming ("Mhname"), after the frame of lateral_scan.h: the
// manholes are numbered lateral by lateral into the lines' "SEWER" items 1
// (upstream manhole) and 2 (downstream manhole), starting from naming blocks
// ("Endblock" or "Latblock": a start number or a prefix) and going on into
// the laterals that enter those numbered, or from the first characters of
// the lateral names; then every manhole name is written as a text on layer
// "MH-TEXT" and the drawing's record "mhname"/"kuldotag" says that this
// command set them.
#pragma once

#include "network/lateral_scan.h"

#include <cstdint>

namespace network {

// The manhole-name formats: 10 + the entry of the "Mhname Option" list (9
// when none is chosen: no names change, the texts and the record are written).
enum class MhnameOption {
    EndAtt100 = 10,  // "Endblock" attribute "MHNAME": the start number
    LatAtt01 = 11,   // "Latblock" attribute "LATRALNAME": the start number
    EndPrefix = 12,  // "Endblock": a prefix ("END" gives "Mh"), numbers from 100
    LatPrefix = 13,  // "Latblock": a prefix, numbers from 100
    Latno101 = 14,   // first 3 characters of the lateral name, "-", a number
    Latno1010 = 15,  // first 4 characters
    Latno10101 = 16, // first 5 characters
};

// Logs "Set Manhole Name  " and names the manholes by `option` (10 to 16;
// other values name none):
// - 10 to 13: for each naming block in drawing order, its number (10, 11:
//   the attribute's leading number, or 100 more than the running number when
//   that is 0) or prefix (12, 13), then for each sewer line crossing its
//   insertion point the line's lateral waits to be numbered, and up to five
//   passes over the waiting laterals number them: without "Up to Down" from
//   the last line up (downstream manhole, then upstream manhole one higher),
//   with it from the head down; the laterals entering a numbered line wait
//   next; each lateral ends one number higher;
// - 14 to 16: the laterals whose lateral names ("SEWER" item 8) share their
//   first 3, 4 or 5 characters are numbered together 1, 2, 3 ... into the
//   upstream manhole names as prefix & "-" & number, a box showing the
//   prefix left before each new group (empty before the first).
// Then the texts on "MH-TEXT" are written anew (each line's upstream name at
// its start point, an outlet line's downstream name at its end point, height
// 2), the record "mhname"/"kuldotag" gets "Mhname" and the number of sewer
// lines, the bar is cleared and "Mhname..." logged. Result: Completed, or
// Error after a walk in a loop. Throws cad::Error when the drawing fails.
[[nodiscard]] Outcome nameManholes(Laterals& w, std::int32_t option);

} // namespace network
