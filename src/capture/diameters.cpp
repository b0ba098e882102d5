#include "capture/diameters.h"

#include "cad/selection_sets.h"
#include "capture/messages.h"
#include "model/numtext.h"
#include "model/panel.h"
#include "model/progress.h"
#include "model/state.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "settings/carrier.h"

namespace capture {

namespace {

constexpr int kDiameterItems = 10;

// A "Diameter" group the codec can take: items 1..10 present, each a real or
// a text that is a number. Anything else is a type mismatch, as a number
// read from a text that is none.
void checkDiameterGroup(const cad::Entity& circle, const cad::XData& group)
{
    for (int k = 1; k <= kDiameterItems; ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (at >= group.size())
            throw cad::Error(cad::kTypeMismatch,
                             diameterItemNoNumber(circle.Handle(), k, std::string()));
        const auto* text = std::get_if<std::string>(&group[at].value);
        double v = 0;
        if (text != nullptr && !model::parseNumber(*text, v))
            throw cad::Error(cad::kTypeMismatch, diameterItemNoNumber(circle.Handle(), k, *text));
    }
}

// Rows 1..nDia ascending by Dia: each pair out of order is exchanged whole
// through row 0, so row 0 ends holding the last row moved; equal diameters
// keep their order.
void sortDiameters(model::Tables& t)
{
    auto& tab = t.DiaTab;
    for (std::int32_t i = 1; i <= t.nDia; ++i)
        for (std::int32_t j = i + 1; j <= t.nDia; ++j)
            if (tab[static_cast<std::size_t>(i)].Dia > tab[static_cast<std::size_t>(j)].Dia) {
                tab[0] = tab[static_cast<std::size_t>(i)];
                tab[static_cast<std::size_t>(i)] = tab[static_cast<std::size_t>(j)];
                tab[static_cast<std::size_t>(j)] = tab[0];
            }
    tab[0].Dia = 0;
}

// The common reading; false after Esc when `poll`.
bool readDiameters(model::State& st, bool poll)
{
    model::Tables& t = st.tables;
    cad::SelectionSet set = cad::freshSet(cad::use(st.cad.doc), "temp");
    set.Select(cad::kSelectAll, {{0, "CIRCLE"}, {8, "KULDO"}});
    if (poll)
        model::LogMsg(*st.panel, kGetDiameterData);
    std::int32_t k = 0;
    for (const cad::Entity& circle : set.items()) {
        if (poll && model::escCancelled(st, false))
            return false;
        const auto group = circle.GetXData("Diameter");
        if (!group)
            continue;
        checkDiameterGroup(circle, *group);
        ++k;
        model::DiaRow& row = t.DiaTab[static_cast<std::size_t>(k)];
        model::DiaRow read = settings::readDiameterGroup(*group);
        read.LenDp = row.LenDp; // the depth-band lengths belong to the row, not the carrier
        row = read;
        if (k == model::kMaxDia)
            break;
    }
    if (set.Count() > 0)
        t.nDia = k;
    sortDiameters(t);
    return true;
}

} // namespace

bool getdia(model::State& st) { return readDiameters(st, true); }

void mnugetdia(model::State& st)
{
    try {
        cad::use(st.cad.acad).ZoomExtents();
        readDiameters(st, false);
    } catch (const cad::Error& e) {
        st.dialogs->message(e.description());
    }
}

} // namespace capture
