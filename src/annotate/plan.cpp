/*
 * Binds the state's drawing connection, tables and settings, with the caller's sink and progress,
 * into one Plan.
 */
#include "annotate/plan.h"

#include "model/state.h"
#include "platform/cad/errors.h"

namespace annotate {

Plan planOf(model::State& st, model::Sink& out, model::Progress& progress)
{
    return Plan{cad::use(st.cad.acad), cad::use(st.cad.doc), st.tables, st.settings, out, progress};
}

} // namespace annotate
