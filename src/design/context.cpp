#include "design/context.h"

#include "design/messages.h"
#include "model/state.h"

namespace design {

namespace {

// Whether the population values "Region" wrote as populations (`persons`)
// or as densities are read otherwise by the project's input mode `option`
// of their group (1 density input, 2 population input; the other modes take
// neither).
bool kindDisagrees(bool persons, std::int32_t option)
{
    constexpr std::int32_t kDensityInput = 1;
    constexpr std::int32_t kPopulationInput = 2;
    return (persons && option == kDensityInput) || (!persons && option == kPopulationInput);
}

} // namespace

Context contextOf(model::State& st)
{
    const bool fromWorkbook = st.run.ExcelNet != 0;
    Context d{st.tables, st.settings, model::calculationOf(st.run.CalcMode), fromWorkbook};
    if (!fromWorkbook) {
        d.mistakes = st.run.mistakes.in(st.cad.linesOf);
        d.endNotes = model::EndNotes(st.run.mistakes.notesIn(st.cad.linesOf));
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
