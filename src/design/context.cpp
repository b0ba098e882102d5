#include "design/context.h"

#include "model/state.h"

namespace design {

Context contextOf(model::State& st)
{
    const bool fromWorkbook = st.run.ExcelNet != 0;
    Context d{st.tables, st.settings, model::calculationOf(st.run.CalcMode), fromWorkbook};
    if (!fromWorkbook)
        d.mistakes = st.run.mistakes.in(st.cad.linesOf);
    return d;
}

} // namespace design
