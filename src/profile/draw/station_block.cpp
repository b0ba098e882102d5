/*
 * Places the "TEXT1" manhole block at a table station and fills its attributes through a caller's
 * tag lookup, emptying those that name data-table rows so TableCell can later write the cells into
 * them.
 */
#include "profile/draw/station_block.h"

#include "platform/cad/block.h"
#include "profile/draw/driver.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"
#include "profile/draw/table_rows.h"

namespace profile {

cad::Entity stationBlock(Run& r, double x, const TagValue& value)
{
    const ProfileState& ps = r.ps;
    cad::Entity block;
    guard(r, [&] {
        block = r.st.cad.PSpace.InsertBlock({x + ps.InsPt.x, 10 * ps.BaseY + ps.InsPt.y, 0},
                                            "TEXT1", 1, 1, 1, 0);
    });
    escAfterBlock(r);
    if (!block.isNull())
        fillOtherAttributes(r, block, value);
    return block;
}

void fillOtherAttributes(Run& r, const cad::Entity& block, const TagValue& value)
{
    guard(r, [&] {
        for (cad::Entity a : block.GetAttributes()) {
            const std::string tag = a.TagString();
            // Row tags match ignoring case and surrounding blanks; a lookup that gives none leaves
            // the attribute's text as inserted.
            if (isCellTag(r.st.cfg, tag))
                attValue(r, a, "");
            else if (const std::optional<std::string> v = value(tag))
                attValue(r, a, *v);
        }
    });
}

} // namespace profile
