/*
 * Builds, inserts and reads the zone block. insertAreaBlock defines the block on demand when the
 * drawing lacks it. blocksInside and zoneBlocksUnread find inserts through named selection sets,
 * and readBlockValues and setAttribute match attributes by a trimmed, upper-cased tag.
 */
#include "site/area_block.h"

#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "model/fixed_text.h"
#include "model/numtext.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/geometry/box.h"
#include "site/zone_messages.h"
#include "site/zone_polygon.h"

#include <algorithm>

namespace site {

namespace {

constexpr const char* kAreaBlock = "Areablock";
constexpr const char* kAreaBlockLayer = "AREA-BLOCK";
constexpr double kAttributeHeight = 0.1;

struct AttributeDef {
    const char* tag;
    const char* prompt;
    double y;
};
// The attribute lines are stacked one text height (0.1) apart, from Zone at 0.3 down to Den2 at
// -0.3.
constexpr AttributeDef kAttributes[] = {
    {"Zone", "Zone#", 0.3},     {"Area1", "Area1", 0.2},     {"Area2", "Area2", 0.1},
    {"Den1S", "Den1-sub", 0.0}, {"Den2S", "Den2-sub", -0.1}, {"Den1", "Den1", -0.2},
    {"Den2", "Den2", -0.3},
};

// Trims spaces only, then upper-cases, so " area1 " gives "AREA1". An all-blank tag gives an empty
// string, which matches no tag read or written here.
std::string tagOf(const cad::Entity& attribute)
{
    const std::string tag = attribute.TagString();
    const auto first = tag.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return cad::upper(tag.substr(first, tag.find_last_not_of(' ') - first + 1));
}

} // namespace

void defineAreaBlock(cad::Document& doc)
{
    // The layer that Layers().Add returns becomes the active layer before the block is built.
    doc.setActiveLayer(doc.Layers().Add(kAreaBlockLayer));
    cad::Block block = doc.Blocks().Add({0.1, 0, 0}, kAreaBlock);
    // The circle is centred on the block's base point, and the ByBlock colour lets each insert's
    // own colour show.
    block.AddCircle({0.1, 0, 0}, 0.3).setColor(cad::kColorByBlock);
    for (const AttributeDef& a : kAttributes)
        block.AddAttribute(kAttributeHeight, 0, a.prompt, {0, a.y, 0}, a.tag, "")
            .setColor(cad::kColorByBlock);
}

cad::Entity insertAreaBlock(ZoneDrawing& z, const cad::Point& p)
{
    try {
        return z.space.InsertBlock(p, "AREABLOCK", 1, 1, 1, 0);
    } catch (const cad::Error& e) {
        if (e.number() != cad::kKeyNotFound)
            throw;
    }
    defineAreaBlock(z.doc);
    return z.space.InsertBlock(p, "AREABLOCK", 1, 1, 1, 0);
}

std::vector<cad::Entity> blocksInside(ZoneDrawing& z, const cad::geom::PolygonIndex& polygon)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "blk_sset4");
    const cad::geom::Box& box = polygon.bounds();
    // An empty polygon yields nothing, and the fresh set is left without a selection.
    if (cad::geom::isEmpty(box))
        return {};
    // Group codes 0 and 2 filter by entity type and block name. The crossing window over the
    // extent may catch blocks outside the polygon, which the next step drops.
    set.Select(cad::kSelectCrossing, {box.minX, box.minY, 0.0}, {box.maxX, box.maxY, 0.0},
               {{0, "INSERT"}, {2, kAreaBlock}});
    std::vector<cad::Entity> blocks = set.items();
    std::erase_if(blocks, [&](const cad::Entity& b) {
        // Drops blocks listed in z.gone, blocks out of plan, and blocks whose insertion point the
        // polygon does not hold.
        return z.gone.contains(b.id()) || cad::outOfPlan(b) || !polygon.holds(b.InsertionPoint());
    });
    return blocks;
}

std::vector<model::DrawingMistake> zoneBlocksUnread(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS3");
    set.Select(cad::kSelectAll, {{0, "INSERT"}, {2, kAreaBlock}});
    std::vector<cad::Entity> blocks = set.items();
    // The set is deleted once its items have been copied out.
    set.Delete();
    return cad::logUnread(cad::unreadInserts(blocks, kAreaBlock, kZoneBlocksRead), z.out);
}

BlockValues readBlockValues(const cad::Entity& block, model::Sink& out, const std::string& command)
{
    BlockValues v;
    for (const cad::Entity& a : block.GetAttributes()) {
        const std::string tag = tagOf(a);
        // Only these four tags are read; Zone, Den1 and Den2 leave no value. A later attribute
        // with the same tag overwrites an earlier one.
        double* value = tag == "AREA1"   ? &v.area1
                        : tag == "AREA2" ? &v.area2
                        : tag == "DEN1S" ? &v.den1s
                        : tag == "DEN2S" ? &v.den2s
                                         : nullptr;
        if (value == nullptr)
            continue;
        const std::string text = a.TextString();
        const model::DrawnNumber read = model::drawnNumber(text);
        *value = read.value;
        // A blank text reads 0 with no note; otherwise a note is logged only when drawnNumberNote
        // returns a non-empty one.
        if (!model::trimBlanks(text).empty())
            if (std::string note = model::drawnNumberNote("zone block " + tag, text,
                                                          block.InsertionPoint(), read, command);
                !note.empty())
                out.log(std::move(note));
    }
    return v;
}

bool setAttribute(const cad::Entity& block, const std::string& tag, const std::string& text)
{
    bool found = false;
    for (cad::Entity a : block.GetAttributes())
        if (tagOf(a) == tag) {
            a.setTextString(text);
            found = true;
        }
    return found;
}

std::string valueText(double value, int decimals)
{
    return model::numText(model::roundTo(value, decimals));
}

} // namespace site
