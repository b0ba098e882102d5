#include "network/connect.h"

#include "model/rows.h"
#include "network/connect_modes.h"

namespace network {

Outcome connect(Net& net)
{
    model::Tables& t = net.t;
    const std::int32_t nL = model::linesInUse(t);
    // These are cleared first because addJoin fills Join2 or Join3 only where it is still zero.
    for (std::int32_t i = 1; i <= nL; ++i) {
        model::LineLink& k = model::row(t.Links, i);
        k.Down = 0;
        k.Join2 = 0;
        k.Join3 = 0;
        k.Up = 0;
        k.OutUp = 0;
        k.OutUp2 = 0;
        k.OutUp3 = 0;
        k.OutDown = 0;
    }
    if (net.mode == Mode::Names)
        return detail::connectByNames(net, nL);
    return detail::connectByPoints(net, nL);
}

} // namespace network
