// What an open document holds beside its DXF data, for as long as it is open:
// its named selection sets, the outlines of the regions it made, the spatial
// index of its spaces, the views the drawing window shows of them and what
// block references take from their definitions. Made at
// the first use; nothing of it is saved in the drawing file.
#pragma once

#include "platform/cad/block_attributes.h"
#include "platform/cad/drawing_index.h"
#include "platform/cad/geometry/shapes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cad {

// A named selection set: its members in the order they were selected, each
// once (`member` flags them by record once the set holds more than a few).
struct SelectionData {
    std::string name;
    std::vector<RecId> members;
    std::vector<std::uint8_t> member;
    bool deleted = false;
};

struct Session {
    explicit Session(Database& db) : index(db, regions) {}

    std::vector<std::shared_ptr<SelectionData>> sets; // in creation order
    RegionMap regions;
    DrawingIndex index;
    // The part of each space (by container) the drawing window shows; a space
    // without an entry is shown to its extents.
    std::unordered_map<std::uint32_t, geom::Box> views;
    // What references take from each block definition (by container), as
    // last read.
    std::unordered_map<std::uint32_t, BlockAttributes> blockAttributes;
};

} // namespace cad
