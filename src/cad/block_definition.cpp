#include "cad/block_definition.h"

#include "platform/cad/block.h"
#include "platform/cad/document.h"

namespace cad {

namespace {

Entity add(Block& block, const DefPart& part)
{
    if (const auto* l = std::get_if<DefLine>(&part))
        return block.AddLine(l->from, l->to);
    if (const auto* c = std::get_if<DefCircle>(&part))
        return block.AddCircle(c->center, c->radius);
    const auto& a = std::get<DefAttribute>(part);
    return block.AddAttribute(a.height, a.mode, a.prompt, a.at, a.tag, a.value);
}

} // namespace

bool defineBlock(Document& doc, const BlockDefinition& def)
{
    // Adding a name that exists gives its definition: filling it again
    // would double what the drawing already has.
    if (doc.Blocks().exists(def.name))
        return false;
    Block block = doc.Blocks().Add(Point{0, 0, 0}, def.name);
    for (const DefPart& part : def.parts) {
        Entity e = add(block, part);
        e.setLayer(def.layer);
        if (def.colourByBlock)
            e.setColor(kColorByBlock);
    }
    return true;
}

} // namespace cad
