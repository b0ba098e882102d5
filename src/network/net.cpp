/*
 * Binds the network operations to the program state: tables and settings, names or points by
 * ExcelNet, and sheet options from record 27.
 */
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

SheetOptions sheetOptionsOf(const model::State& st)
{
    // Entry 26 is record 27, as the header counts records from one.
    const model::CfgItem& record27 = st.cfg.Cfg[26];
    // A DivLen of 0 becomes 0.5, which gives two strips per sheet.
    return {st.run.SheetOpt, record27.Rotate, record27.DivLen == 0 ? 0.5 : record27.DivLen};
}

} // namespace network
