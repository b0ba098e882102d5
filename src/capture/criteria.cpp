#include "capture/criteria.h"

#include "cad/selection_sets.h"
#include "capture/line_data.h"
#include "capture/messages.h"
#include "carrier/carrier.h"
#include "platform/cad/document.h"
#include "platform/cad/entity.h"
#include "platform/cad/errors.h"

#include <array>

namespace capture {

namespace {

// The groups in reading order ("Sheetindex" before "Title").
constexpr std::array<int, carrier::kSettingsGroups> kReadOrder{
    0, 1, 2, 3, carrier::kSheetindexGroup, carrier::kTitleGroup};

bool isSettingsText(const cad::Entity& text) { return upperText(text.TextString()) == "KULDO"; }

// Where the settings text stands: the point it is aligned on (a drawing
// saved by another CAD program holds the computed start point of such a text
// in its insertion point, and P0 taken from there would move the carriers at
// every store), or the insertion point of a text aligned by its baseline.
cad::Point placeOf(const cad::Entity& text)
{
    switch (static_cast<cad::TextAlign>(text.Alignment())) {
    case cad::TextAlign::Left:
    case cad::TextAlign::Aligned:
    case cad::TextAlign::Fit: return text.InsertionPoint();
    default: return text.TextAlignmentPoint();
    }
}

void readSettingsText(Reader& r, const cad::Entity& text)
{
    const cad::Point at = placeOf(text);
    r.t.P0.x = at.x;
    r.t.P0.y = at.y;
    for (const int group : kReadOrder) {
        const auto items = text.GetXData(carrier::kGroupNames[static_cast<std::size_t>(group)]);
        if (items)
            carrier::readSettingsGroup(r.settings, group, *items, carrier::CarrierReader::GetData);
    }
}

} // namespace

CriteriaRead getcriteria(Reader& r)
{
    cad::SelectionSet set = cad::freshSet(r.doc, "temp");
    set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, "KULDO"}});
    r.out.status(kGetCriteria);
    r.out.log(kGetCriteria);
    const std::vector<cad::Entity> texts = set.items();
    const auto n = static_cast<long long>(texts.size());
    r.progress.begin();
    for (long long i = 0; i < n; ++i) {
        if (r.progress.step(i, n)) {
            model::reportCancel(r.out, r.progress, false);
            return {ReadEnd::Cancelled, false};
        }
        const cad::Entity& text = texts[static_cast<std::size_t>(i)];
        if (isSettingsText(text)) {
            readSettingsText(r, text);
            return {ReadEnd::Done, true};
        }
    }
    return {};
}

} // namespace capture
