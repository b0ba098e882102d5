/*
 * Binds the state's drawing objects, tables and settings to one Reader.
 */
#include "capture/reader.h"

#include "model/state.h"
#include "platform/cad/errors.h"

namespace capture {

Reader readerOf(model::State& st, model::Sink& out, model::Progress& progress)
{
    return Reader{
        cad::use(st.cad.acad), cad::use(st.cad.doc), st.tables, st.settings, out, progress};
}

} // namespace capture
