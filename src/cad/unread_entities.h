// Entities on a layer a command reads that it does not read: a command that
// takes the lines (or the texts) of a layer names every other kind of entity
// it finds there, with the count and the place, so that nothing the user drew
// for it is passed over in silence ("4 polylines on SEWER are not read as
// sewer lines: draw lines, or explode them (the first at x,y)").
#pragma once

#include <string>
#include <vector>

namespace cad {

class Document;

// What a command reads from a layer.
struct LayerUse {
    std::string layer;              // as the log names it ("SEWER")
    std::vector<std::string> types; // the entity types it reads: "LINE", "TEXT" ...
    std::string as;                 // what it reads them as: "sewer lines", "level texts"
    // What the program itself keeps on the layer: entity types, and inserts
    // of the blocks named (any case).
    std::vector<std::string> keptTypes = {};
    std::vector<std::string> keptBlocks = {};
};

// One log line for each kind of entity on `use.layer` (any case, model and
// paper space) that the command does not read and the program does not keep
// there, in the order the kinds are first met:
// how many, what to do, and where they stand (each place when there are at
// most kFewPlaces, else the first one's). Throws cad::Error when the
// drawing fails.
inline constexpr std::size_t kFewPlaces = 3;
[[nodiscard]] std::vector<std::string> unreadEntities(Document& doc, const LayerUse& use);

} // namespace cad
