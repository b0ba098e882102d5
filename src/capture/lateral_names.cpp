/*
 * Lists every lateral-name insert in the message log with its name and place in plan, first
 * defining the block when the drawing lacks it so the selection by block name can match. Inserts
 * in another plane are set aside before the listing loop, so only read inserts are listed, and the
 * closing count is taken after that.
 */
#include "capture/lateral_names.h"

#include "capture/messages.h"
#include "model/fixed_text.h"
#include "model/numtext.h"
#include "network/lateral_naming.h"
#include "network/line_groups.h"
#include "network/messages.h"
#include "platform/cad/document.h"

#include <vector>

namespace capture {

namespace {

// The lateral name an insert carries; empty when it has no such attribute.
std::string nameOf(const cad::Entity& insert)
{
    // The first attribute whose trimmed, upper-cased tag matches wins; a later attribute with the
    // same tag is ignored.
    for (const cad::Entity& att : insert.GetAttributes())
        if (network::upperCase(model::trimBlanks(att.TagString())) == network::kLatralTag)
            return att.TextString();
    return {};
}

} // namespace

network::Outcome listLateralNames(network::DrawnNet& net)
{
    net.out.log(kLatnameLog);
    if (!net.doc.Blocks().exists(network::kLatblock))
        network::defineLatblock(net.doc);
    cad::SelectionSet set = net.freshSet("LATNAME");
    set.Select(cad::kSelectAll, {{0, "INSERT"}, {2, network::kLatblock}});
    std::vector<cad::Entity> inserts = set.items();
    net.setAsideUnreadInserts(inserts, network::kLatblock, network::kLateralNamesRead);
    for (const cad::Entity& insert : inserts) {
        const std::string name = nameOf(insert);
        const cad::Point at = insert.InsertionPoint();
        net.out.log((name.empty() ? std::string("-") : name) + " (" + network::kLatblock + " at "
                    + model::FormatNum(at.x, 2) + "," + model::FormatNum(at.y, 2) + ")");
    }
    set.Delete();
    net.out.log(std::string(kLatnameLog) + "... " + std::to_string(inserts.size()));
    return network::Outcome::Completed;
}

} // namespace capture
