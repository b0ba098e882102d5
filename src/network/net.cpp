#include "network/net.h"

#include "model/state.h"

namespace network {

Net netOf(model::State& st, model::Sink& out, model::Progress& progress)
{
    return Net{st.tables,
               st.settings,
               st.run.ExcelNet != 0 ? Mode::Names : Mode::Points,
               model::calculationOf(st.run.CalcMode),
               out,
               progress};
}

} // namespace network
