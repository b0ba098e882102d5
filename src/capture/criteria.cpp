#include "capture/criteria.h"

#include "cad/selection_sets.h"
#include "capture/line_data.h"
#include "capture/messages.h"
#include "model/numtext.h"
#include "model/panel.h"
#include "model/progress.h"
#include "model/state.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "settings/carrier.h"

#include <array>

namespace capture {

namespace {

// The groups in reading order ("Sheetindex" before "Title").
constexpr std::array<int, settings::kSettingsGroups> kReadOrder{
    0, 1, 2, 3, settings::kSheetindexGroup, settings::kTitleGroup};

bool isSettingsText(const cad::Entity& text) { return upperText(text.TextString()) == "KULDO"; }

void readSettingsText(model::State& st, const cad::Entity& text)
{
    const cad::Point at = text.InsertionPoint();
    st.tables.P0.x = at.x;
    st.tables.P0.y = at.y;
    for (const int group : kReadOrder) {
        const auto items = text.GetXData(settings::kGroupNames[static_cast<std::size_t>(group)]);
        if (items)
            settings::readSettingsGroup(st.settings, group, *items,
                                        settings::CarrierReader::GetData);
    }
    st.panel->choose("Combo1", model::toInt(st.settings.DiaSelect - 1));
}

} // namespace

bool getcriteria(model::State& st)
{
    cad::SelectionSet set = cad::freshSet(cad::use(st.cad.doc), "temp");
    set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, "KULDO"}});
    st.panel->setStatusPane(kGetCriteria);
    model::LogMsg(*st.panel, kGetCriteria);
    for (const cad::Entity& text : set.items()) {
        if (model::escCancelled(st, false))
            return false;
        if (isSettingsText(text)) {
            readSettingsText(st, text);
            break;
        }
    }
    return true;
}

} // namespace capture
