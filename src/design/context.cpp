#include "design/context.h"

#include "model/state.h"

namespace design {

Context contextOf(model::State& st)
{
    return {st.tables, st.settings, model::calculationOf(st.run.CalcMode), st.run.ExcelNet != 0};
}

} // namespace design
