#include "profile/draw/station_block.h"

#include "platform/cad/block.h"
#include "profile/draw/driver.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"

namespace profile {

void stationBlock(Run& r, double x, const TagValue& value)
{
    const ProfileState& ps = r.ps;
    cad::Entity block;
    guard(r, [&] {
        block = r.st.cad.PSpace.InsertBlock({x + ps.InsPt.x, 10 * ps.BaseY + ps.InsPt.y, 0},
                                            "TEXT1", 1, 1, 1, 0);
    });
    escAfterBlock(r);
    if (block.isNull())
        return;
    guard(r, [&] {
        for (cad::Entity a : block.GetAttributes())
            attValue(r, a, value(a.TagString()));
    });
}

} // namespace profile
