/*
 * Helpers send boxes and markers tagged with their RunBox kind. RunReports collects those, one
 * entry per line and kind, where a later box replaces the text and a later marker replaces the
 * stored marker. It passes every other report on once, dropping repeats of the same kind, line and
 * text; status reports always pass. flush then replays the groups and clears them.
 */
#include "design/run_reports.h"

#include "design/criteria_check.h"
#include "design/messages.h"

#include <algorithm>

namespace design {

void runBox(model::Sink& out, RunBox kind, std::string text, std::int32_t line)
{
    out.report({model::Report::Kind::Box, std::move(text), 0, line, {}, {},
                static_cast<std::int32_t>(kind)});
}

void runMarker(model::Sink& out, RunBox kind, const cad::Point& at, std::int32_t number,
               std::string text, std::int32_t line)
{
    out.report({model::Report::Kind::Marker, std::move(text), number, line, at, {},
                static_cast<std::int32_t>(kind)});
}

RunReports::Entry& RunReports::entry(RunBox kind, std::int32_t line)
{
    auto group = std::find_if(m_groups.begin(), m_groups.end(),
                              [kind](const Group& g) { return g.kind == kind; });
    if (group == m_groups.end()) {
        m_groups.push_back({kind, {}, {}});
        group = m_groups.end() - 1;
    }
    const auto [it, added] = group->at.emplace(line, group->entries.size());
    if (added)
        group->entries.push_back({line, {}, {}});
    return group->entries[it->second];
}

void RunReports::report(model::Report r)
{
    if (r.gather != 0
        && (r.kind == model::Report::Kind::Box || r.kind == model::Report::Kind::Marker)) {
        Entry& e = entry(static_cast<RunBox>(r.gather), r.line);
        if (r.kind == model::Report::Kind::Box)
            e.text = std::move(r.text);
        else
            e.marker = std::move(r);
        return;
    }
    // The second pass of a run meets the lines of the first.
    if (r.kind != model::Report::Kind::Status
        && !m_seen.emplace(static_cast<int>(r.kind), r.line, r.text).second)
        return;
    m_inner.report(std::move(r));
}

void RunReports::flush()
{
    for (Group& g : m_groups) {
        std::vector<RunBoxRow> rows;
        for (Entry& e : g.entries) {
            // Reported by a design on the way, carried at the end.
            if (g.kind == RunBox::Overload && carriesDesignFlow(m_t, e.line).value_or(false))
                continue;
            if (e.text.empty())
                e.text = e.marker.text;
            if (e.marker.number > 0) {
                // Cleared so the replayed marker is an ordinary report rather than one to gather
                // again.
                e.marker.gather = 0;
                m_inner.report(std::move(e.marker));
            } else {
                m_inner.log(e.text, e.line);
            }
            rows.push_back({e.line, std::move(e.text)});
        }
        if (!rows.empty())
            m_inner.box(runBoxText(g.kind, rows));
    }
    m_groups.clear();
}

} // namespace design
