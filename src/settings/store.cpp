/*
 * Rebuilds the drawing's settings text in order: the old texts on the carrier layer are collected
 * before the new one exists, the new text is added, and only then are the old ones erased, so a
 * failure before the erasure leaves them in place.
 */
#include "settings/store.h"

#include "cad/selection_sets.h"
#include "carrier/carrier.h"
#include "carrier/settings_text.h"
#include "model/state.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace settings {

StoreEnd setacad(model::State& st)
{
    try {
        cad::Document& doc = cad::use(st.cad.doc);
        const std::vector<cad::Entity> old = cad::settingsTexts(doc, "TEST3").items();
        doc.Layers().Add(carrier::kCarrierLayer);
        carrier::addSettingsText(st.cad.MdlSpace, st.tables.P0,
                                 carrier::settingsGroups(st.settings));
        for (cad::Entity text : old)
            text.Erase();
        return StoreEnd::Stored;
    } catch (const cad::Error& e) {
        st.dialogs->message(e.description());
        return StoreEnd::Failed;
    }
}

} // namespace settings
