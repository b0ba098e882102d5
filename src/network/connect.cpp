#include "network/connect.h"

#include "model/rows.h"
#include "network/connect_modes.h"

namespace network {

Outcome connect(model::State& st)
{
    model::Tables& t = st.tables;
    const std::int32_t nL = model::linesInUse(t);
    for (std::int32_t i = 1; i <= nL; ++i) {
        model::LineLink& k = t.Links[static_cast<std::size_t>(i)];
        k.Down = 0;
        k.Join2 = 0;
        k.Join3 = 0;
        k.Up = 0;
        k.OutUp = 0;
        k.OutUp2 = 0;
        k.OutUp3 = 0;
        k.OutDown = 0;
    }
    if (st.run.ExcelNet != 0)
        return detail::connectByNames(st, nL);
    return detail::connectByPoints(st, nL);
}

} // namespace network
