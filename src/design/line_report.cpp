#include "design/line_report.h"

#include "design/messages.h"
#include "model/line_points.h"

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
        out.marker(model::markerStart(t, r.marker->line), r.marker->number, r.marker->text, r.line);
}

} // namespace design
