#include "cad/markers.h"

#include "cad/selection_sets.h"
#include "model/state.h"
#include "platform/cad/entity_factory.h"
#include "platform/cad/errors.h"

#include <algorithm>

namespace cad {

void ErrMark(model::State& st, const Point& at, std::int32_t code, const std::string& message)
{
    try {
        if (st.cad.MdlSpace.isNull())
            throw Error(kNoDocument, "no drawing is connected");
        addLine(st.cad.MdlSpace, st.tables.P0, at, "ERROR", code);
    } catch (const Error& e) {
        model::LogMsg(*st.panel,
                      "Error marker " + std::to_string(code) + " not drawn: " + e.description());
    }
    if (!message.empty())
        model::LogMsg(*st.panel, message);
}

void ClearErr(model::State& st)
{
    try {
        ClearErr(use(st.cad.doc));
    } catch (const Error& e) {
        st.dialogs->message(e.description());
    }
}

void ClearMarkers(model::State& st, const std::vector<std::int32_t>& numbers)
{
    if (st.cad.doc == nullptr)
        return;
    try {
        SelectionSet set = freshSet(*st.cad.doc, "ss4");
        set.Select(kSelectAll, {{0, "LINE"}, {8, "ERROR"}});
        for (Entity& marker : set.items())
            if (std::find(numbers.begin(), numbers.end(), marker.Color()) != numbers.end())
                marker.Erase();
    } catch (const Error& e) {
        st.dialogs->message(e.description());
    }
}

void ClearErr(Document& doc)
{
    SelectionSet set = freshSet(doc, "ss4");
    set.Select(kSelectAll, {{0, "LINE"}, {8, "ERROR"}});
    set.Select(kSelectAll, {{0, "CIRCLE"}, {8, "ERROR"}});
    if (set.Count() > 0)
        set.Erase();
}

} // namespace cad
