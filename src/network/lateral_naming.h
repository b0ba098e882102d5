// The naming of the laterals (modes "Set-lateral" and "By Len"), after the
// frame of lateral_scan.h: the laterals that reach an outlet are numbered 01,
// 02 ... and get a "Latblock" insert with their name at the middle of their
// last line; each lateral is walked level by level and names the laterals
// entering it after its own name and a running number (0101, 0102 ...);
// a "Latblock" crossing a line gives that line's lateral a fixed name. The
// names, the levels and the main upstream choice go into the lines' "MAA"
// and "SEWER" groups (lateral_writes.h).
#pragma once

#include "model/tables.h"
#include "network/lateral_scan.h"

#include <cstddef>
#include <string>
#include <vector>

namespace network {

// The lateral-name formats of the "Latname Option" list.
enum class LatnameOption {
    Att10101 = 0,      // hierarchical: 01, 0101, 010101
    Att1_1 = 1,        // hierarchical with dashes: -01, -01-01
    Prefix01 = 2,      // outlet name, "-", number in that outlet's network
    L01 = 3,           // "L" and a running number
    Latno101 = 4,      // short base name, "-", number (base up to 3 characters)
    Latno1010 = 5,     // up to 4 characters
    Latno10101 = 6,    // up to 5 characters
    UnchangeColor = 7, // hierarchical; "Set-lateral" recolours no line by level
};

// The block that carries a lateral name, its attribute tag (compared
// right-trimmed and upper-cased) and the layer of the blocks placed.
inline constexpr const char* kLatblock = "Latblock";
inline constexpr const char* kLatralTag = "LATRALNAME";
inline constexpr const char* kLatralLayer = "Latral";
// The characters of a lateral name (the lines' lateral name field).
inline constexpr std::size_t kLatralWidth = decltype(model::SewerLine::Latral)::width();

// Defines "Latblock" in `doc`: base point 0,0,0, the attribute "LatralName"
// (height 1, prompt "Latname", default "0") and two circles of radius 2.5
// and 2.25 around the base point.
void defineLatblock(cad::Document& doc);

// A naming block of the drawing: the text of its attribute and the lines of
// the run that cross its insertion point.
struct NamingBlock {
    std::string text;
    std::vector<std::int32_t> lines; // own numbers, each on a lateral
};

// Every insert of `block` in drawing order (selection set "TEST_SS1"): the
// text of its attribute whose tag, right-trimmed and upper-cased, is `tag`
// (the last such; a block without one takes the text of the block before),
// and the sewer lines crossing its insertion point (selection set
// `crossingSet`) by their "MAA" item 1, those the run does not know left out.
// An insert in another plane than the drawing's is left out and named in
// the log as not read as `as` (cad::unreadInserts).
[[nodiscard]] std::vector<NamingBlock> namingBlocks(Laterals& w, const std::string& block,
                                                    const std::string& tag,
                                                    const std::string& crossingSet,
                                                    const std::string& as);

// Names the laterals cut by cutLaterals: every name reset to "00", the
// names of the "Latblock" inserts on the lines they cross (status "Set
// Lateral"), then the outlet numbers and the level walks (recolouring each
// walked line by its level unless "Set-lateral" runs with Unchange color);
// then the names, cut to kLatralWidth characters, are the lines'
// hierarchical names, to be written (status "Set lateral "). An outlet number is not given twice: a number whose name
// a naming block already gave is passed over. A missing "Latblock"
// definition is made. Result: Completed, or Error after a walk in a loop
// (no name to be written). Throws cad::Error when the drawing fails.
[[nodiscard]] Outcome nameLaterals(Laterals& w, LatnameOption option);

} // namespace network
