#include "design/line_report.h"

#include "design/messages.h"
#include "model/rows.h"
#include "platform/cad/errors.h"

namespace design {

void reportLine(const model::Tables& t, const LineReport& r, model::Sink& out)
{
    switch (r.end) {
    case LineEnd::Abandoned: out.log(r.text, r.line); break;
    case LineEnd::NoDiameter:
        out.box(r.text, r.line);
        out.status(kErrorStatus);
        break;
    case LineEnd::Failed:
        out.box(calcErrorText(r.errorNumber, r.line), r.line);
        out.log(calcErrorLog(r.errorNumber, r.line, r.text), r.line);
        out.status(kErrorStatus);
        break;
    case LineEnd::Done: break;
    }
    if (!r.overload.empty())
        out.box(r.overload, r.line);
    if (r.marker)
        out.marker(markerPoint(t, r.marker->line), r.marker->number, r.marker->text, r.line);
}

cad::Point markerPoint(const model::Tables& t, std::int32_t line)
{
    if (line > 0 && static_cast<std::size_t>(line) < t.Ent.size()) {
        const cad::Entity& e = model::row(t.Ent, line);
        // A marker only shows the user where to look: an entity that cannot
        // be read (erased, its drawing closed) must not stop the design.
        try {
            if (!e.isNull())
                return e.StartPoint();
        } catch (const cad::Error&) {
        }
    }
    const bool inLines = line > 0 && static_cast<std::size_t>(line) < t.Lines.size();
    const model::SewerLine& ln = model::row(t.Lines, inLines ? line : 0);
    return {ln.X1, ln.Y1, ln.GrUp};
}

} // namespace design
