/*
 * markOverload turns a report into an Overloaded one with its Q/Qf text and, where allowed, marker
 * 49. reportLine emits the messages of the end kind first, then the overload box and marker, then
 * the notes.
 */
#include "design/line_report.h"

#include "design/messages.h"
#include "design/run_reports.h"
#include "model/line_points.h"

namespace design {

void markOverload(LineReport& r, double ratio, bool fromWorkbook)
{
    r.end = LineEnd::Overloaded;
    r.overload = overloadText(ratio, r.line);
    // For a workbook network, any earlier marker is dropped, so only the text box remains.
    if (!fromWorkbook)
        r.marker = ErrorMarker{r.line, kOverloadMarker, r.overload};
    else
        r.marker.reset();
}

void reportLine(const model::Tables& t, const LineReport& r, model::Sink& out)
{
    switch (r.end) {
    case LineEnd::Abandoned: out.log(r.text, r.line); break;
    case LineEnd::NoDiameter:
        runBox(out, RunBox::NoDiameter, r.text, r.line);
        out.status(kErrorStatus);
        break;
    case LineEnd::Failed:
        // The box shows the numbered error; the log line adds the report's description.
        runBox(out, RunBox::Failed, calcErrorText(r.errorNumber, r.line), r.line);
        out.log(calcErrorLog(r.errorNumber, r.line, r.text), r.line);
        out.status(kErrorStatus);
        break;
    case LineEnd::Done:
    case LineEnd::Overloaded: break;
    }
    // This holds whatever the end kind: any overload text and marker follow the end's own
    // messages.
    if (!r.overload.empty())
        runBox(out, RunBox::Overload, r.overload, r.line);
    if (r.marker)
        runMarker(out, RunBox::Overload, model::markerStart(t, r.marker->line), r.marker->number,
                  r.marker->text, r.line);
    for (const std::string& note : r.notes)
        out.log(note, r.line);
}

} // namespace design
