/*
 * Makes the named selection sets of the commands, each begun through freshSet so that items left
 * by an earlier set of that name never add to it.
 */
#include "cad/selection_sets.h"

#include "model/state.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace cad {

SelectionSet freshSet(Document& doc, const std::string& name)
{
    try {
        return doc.SelectionSets().Add(name);
    } catch (const Error& e) {
        // Only an existing set leads to the delete and the retry; a second failure of Add throws
        // to the caller.
        if (e.number() != kSetExists)
            throw;
    }
    doc.SelectionSets().Item(name).Delete();
    return doc.SelectionSets().Add(name);
}

SelectionSet SelSewer(model::State& st) { return SelSewer(use(st.cad.doc), st.panel->LayCombo()); }

SelectionSet SelSewer(Document& doc, const std::string& layer)
{
    SelectionSet set = freshSet(doc, "ss4");
    set.Select(kSelectAll, {{0, "LINE"}, {8, layer}});
    // The EDIT lines follow the sewer-layer lines in the same set, so that layer's lines come
    // first.
    set.Select(kSelectAll, {{0, "LINE"}, {8, "EDIT"}});
    return set;
}

SelectionSet settingsTexts(Document& doc, const std::string& name)
{
    SelectionSet set = freshSet(doc, name);
    set.Select(kSelectAll, {{0, "TEXT"}, {8, "KULDO"}});
    return set;
}

} // namespace cad
