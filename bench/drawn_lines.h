// The lines of the tables drawn into a drawing for the benchmarks that
// store into it: one LINE per line with its "SEWER" data, kept as Ent.
#pragma once

#include "line_data.h"
#include "model/rows.h"
#include "model/state.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"

namespace bench {

// Every line of the tables drawn with its "SEWER" data, as Ent.
inline void drawLines(model::State& st, cad::Document& doc)
{
    model::Tables& t = st.tables;
    cad::Block space = doc.ModelSpace();
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        cad::Entity e = space.AddLine({l.X1, l.Y1, l.GrUp}, {l.X2, l.Y2, l.GrDown});
        e.SetXData(sewerData(l.From.trimmed(), l.To.trimmed(), l.Latral.trimmed()));
        t.Ent[static_cast<std::size_t>(i)] = e;
    }
}

} // namespace bench
