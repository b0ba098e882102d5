#include "profile/output/layer_colours.h"

#include "model/numtext.h"
#include "platform/cad/document.h"
#include "profile/draw/dxf_records.h"

namespace profile::output {

void makeColourLayer(cad::Document& doc, double colour)
{
    cad::Layer layer = doc.Layers().Add(colourLayer(colour));
    const std::int32_t c = model::toInt(colour);
    // Colour 0 (by block) and 256 (by layer) name no colour of a layer: such
    // an item keeps the layer as it is rather than ending the output.
    if (c >= 1 && c <= 255)
        layer.setColor(c);
}

void layerColours(cad::Document& doc, const model::CfgData& cfg)
{
    for (int i = 1; i <= 25; ++i) {
        const model::CfgItem& item = cfg.Cfg[static_cast<std::size_t>(i)];
        if (i <= 20 ? item.Shown == -1 : item.Color >= 0)
            makeColourLayer(doc, item.Color);
    }
}

} // namespace profile::output
