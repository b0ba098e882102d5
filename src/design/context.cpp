#include "design/context.h"

#include "design/messages.h"
#include "model/state.h"

namespace design {

Context contextOf(model::State& st)
{
    const bool fromWorkbook = st.run.ExcelNet != 0;
    Context d{st.tables, st.settings, model::calculationOf(st.run.CalcMode), fromWorkbook};
    if (!fromWorkbook) {
        d.mistakes = st.run.mistakes.in(st.cad.linesOf);
        // Values Region wrote as populations read as densities, or the other
        // way round, by the project's input mode as it stands now.
        const model::WrittenKinds written = st.run.mistakes.writtenIn(st.cad.linesOf);
        const std::int32_t options[] = {st.settings.Pop1Option, st.settings.Pop2Option};
        for (std::size_t g = 0; g < written.size(); ++g)
            if (written[g] && kindDisagrees(*written[g], options[g]))
                d.mistakes.push_back({"Region", st.cad.linesOf, 1,
                                      kindDisagreesText(static_cast<int>(g) + 1, *written[g])});
    }
    return d;
}

} // namespace design
