/*
 * Shows each engine report at once by its kind, first giving a placeless report about a table line
 * the place built from its number and From and To names.
 */
#include "cad/command_sink.h"

#include "cad/markers.h"
#include "model/rows.h"
#include "model/state.h"

namespace cad {

void CommandSink::report(model::Report r)
{
    // A report about a line of the tables names it when it names no place.
    if (r.where.empty() && model::isLine(m_st.tables, r.line)) {
        // Read only once isLine accepts r.line; other reports keep an empty place.
        const model::SewerLine& l = model::row(m_st.tables.Lines, r.line);
        r.where = model::lineWhere(r.line, l.From.str(), l.To.str());
    }
    switch (r.kind) {
    case model::Report::Kind::Log: model::LogMsg(*m_st.panel, r.text); break;
    case model::Report::Kind::Box: m_st.dialogs->message(r.text); break;
    case model::Report::Kind::Marker:
        if (m_standing.stands(r.number, r.at)) {
            if (!r.text.empty())
                model::LogMsg(*m_st.panel, r.text);
        } else {
            ErrMark(m_st, r.at, r.number, r.text);
        }
        break;
    case model::Report::Kind::Status: m_st.panel->setStatusPane(r.text); break;
    }
    // Logged after the kind's output, a box included, so the place follows its message.
    if (!r.where.empty())
        model::LogMsg(*m_st.panel, r.where);
}

} // namespace cad
