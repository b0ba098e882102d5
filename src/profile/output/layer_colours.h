// The colour layers of the profile output: each drawing item's lines and
// texts go on a layer named by the item's colour number ("3", "2.5"), and
// these layers take the items' colours (layer names: profile/draw
// colourLayer). The block set-up (profile_blocks.h)
// and the drawing commands of the profile window make them.
#pragma once

#include "model/cfg_file.h"

namespace cad {
class Document;
}

namespace profile::output {

// Makes the layer of `colour` (an existing one is taken) and gives it that
// colour rounded half to even; a colour a layer cannot take (outside 1..255)
// leaves the layer's colour as it was. Throws cad::Error when the drawing
// fails.
void makeColourLayer(cad::Document& doc, double colour);

// The layers of items 1..20 shown in the table (Shown -1) and of items
// 21..25 whose colour is 0 or more, in item order.
void layerColours(cad::Document& doc, const model::CfgData& cfg);

} // namespace profile::output
