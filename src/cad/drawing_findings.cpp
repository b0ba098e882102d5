/*
 * Shows in the panel's message log what the host's checks found in an opened drawing, either at
 * once through logFindings or, once logFindingsOnOpen has set the host's hook, for each drawing
 * the host reads afterwards.
 */
#include "cad/drawing_findings.h"

#include "model/state.h"
#include "platform/cad/application.h"

namespace cad {

namespace {

const char* severityText(Severity s)
{
    switch (s) {
    case Severity::Error: return "Error";
    case Severity::Fixed: return "Repaired";
    case Severity::Note: return "Note";
    }
    // Only a severity outside the three listed ones reaches this line, and it is then shown as a
    // note.
    return "Note";
}

} // namespace

void logFindings(model::State& st, const Document& doc)
{
    const std::vector<Finding>& findings = doc.findings();
    if (findings.empty())
        return;
    model::Panel& panel = *st.panel;
    model::LogMsg(panel, "Drawing " + doc.Name() + ", structure check:");
    for (const Finding& f : findings) {
        const std::string where = f.where.empty() ? std::string() : f.where + ": ";
        model::LogMsg(panel, std::string("  ") + severityText(f.severity) + " - " + where + f.text);
    }
}

void logFindingsOnOpen(model::State& st, Application& host)
{
    // The hook keeps a reference to `st`, so the state must outlive every later open the host
    // reports.
    host.setOpenedHook([&st](const Document& doc) { logFindings(st, doc); });
}

} // namespace cad
