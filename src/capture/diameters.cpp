#include "capture/diameters.h"

#include "cad/selection_sets.h"
#include "capture/messages.h"
#include "carrier/carrier.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <optional>

namespace capture {

namespace {

constexpr int kDiameterItems = 10;

// The first of items 1..10 of a "Diameter" group that the codec cannot take
// (missing, or a text that is no number), with what it holds.
struct BadItem {
    int item = 0;
    std::string text;
};
std::optional<BadItem> badDiameterItem(const cad::XData& group)
{
    for (int k = 1; k <= kDiameterItems; ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (at >= group.size())
            return BadItem{k, {}};
        const auto* text = std::get_if<std::string>(&group[at].value);
        double v = 0;
        if (text != nullptr && !model::parseNumber(*text, v))
            return BadItem{k, *text};
    }
    return std::nullopt;
}

// Rows 1..nDia ascending by Dia: each pair out of order is exchanged whole
// through row 0, so row 0 ends holding the last row moved; equal diameters
// keep their order.
void sortDiameters(model::Tables& t)
{
    auto& tab = t.DiaTab;
    for (std::int32_t i = 1; i <= t.nDia; ++i)
        for (std::int32_t j = i + 1; j <= t.nDia; ++j)
            if (model::row(tab, i).Dia > model::row(tab, j).Dia) {
                tab[0] = model::row(tab, i);
                model::row(tab, i) = model::row(tab, j);
                model::row(tab, j) = tab[0];
            }
    tab[0].Dia = 0;
}

// The common reading; polls Esc when `poll`.
ReadEnd readDiameters(Reader& r, bool poll)
{
    model::Tables& t = r.t;
    cad::SelectionSet set = cad::freshSet(r.doc, "temp");
    set.Select(cad::kSelectAll, {{0, "CIRCLE"}, {8, "KULDO"}});
    if (poll) {
        r.out.log(kGetDiameterData);
        r.progress.begin();
    }
    const std::vector<cad::Entity> circles = set.items();
    const auto n = static_cast<long long>(circles.size());
    std::int32_t k = 0;
    for (long long i = 0; i < n; ++i) {
        const cad::Entity& circle = circles[static_cast<std::size_t>(i)];
        if (poll && r.progress.step(i, n)) {
            model::reportCancel(r.out, r.progress, false);
            return ReadEnd::Cancelled;
        }
        const auto group = circle.GetXData("Diameter");
        if (!group)
            continue;
        if (const auto bad = badDiameterItem(*group)) {
            r.out.box(diameterItemNoNumber(circle.Handle(), bad->item, bad->text), 0,
                      circleWhere(circle.Handle(), circle.Center()));
            return ReadEnd::Failed;
        }
        ++k;
        model::DiaRow& row = model::row(t.DiaTab, k);
        model::DiaRow read = carrier::readDiameterGroup(*group);
        read.LenDp = row.LenDp; // the depth-band lengths belong to the row, not the carrier
        row = read;
        if (k == model::kMaxDia)
            break;
    }
    if (set.Count() > 0)
        t.nDia = k;
    sortDiameters(t);
    return ReadEnd::Done;
}

} // namespace

ReadEnd getdia(Reader& r) { return readDiameters(r, true); }

void mnugetdia(Reader& r)
{
    try {
        r.acad.ZoomExtents();
        (void)readDiameters(r, false);
    } catch (const cad::Error& e) {
        r.out.box(e.description());
    }
}

} // namespace capture
