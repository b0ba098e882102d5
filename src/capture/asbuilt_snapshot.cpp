/*
 * Writes each tabled line's current design onto its drawing entity as the as-built group, then
 * logs the drawn sewer lines the tables lack. Row i of Lines is paired with row i of Ent. The ids
 * of Ent rows 1 to known are gathered first, so the second pass over the selection can spot lines
 * with no table row.
 */
#include "capture/asbuilt_snapshot.h"

#include "capture/messages.h"
#include "model/rows.h"

#include <unordered_set>

namespace capture {

namespace {

constexpr const char* kCommand = "As-built snapshot";
constexpr std::size_t kItems = 20;

bool isTextItem(std::size_t item)
{
    // These five item positions are written under code 1000 as text; every other item is a 1040
    // real.
    return item == 1 || item == 2 || item == 8 || item == 15 || item == 20;
}

// A number as the single-precision value the group stores.
cad::XItem single(float value) { return cad::xReal(1040, static_cast<double>(value)); }

// Whether the table's entity is still in the drawing the command works on.
bool present(const cad::Entity& e, const cad::Document& doc)
{
    // A null entity, one from another document or an erased one gets no group and is logged as
    // gone instead.
    return !e.isNull() && &e.Document() == &doc && !e.erased();
}

} // namespace

cad::XData asbuiltGroup(const model::SewerLine& line)
{
    cad::XData g{cad::xText(1001, "ASBILT")};
    for (std::size_t k = 1; k <= kItems; ++k)
        g.push_back(isTextItem(k) ? cad::XItem{1000, std::int32_t{0}} : cad::xReal(1040, 0));
    // Index 0 holds the application name, so g[k] is item k; passing through float keeps each
    // value at single precision.
    g[7] = single(line.Length);
    g[9] = single(line.Dia);
    g[10] = single(line.Slope);
    g[11] = single(line.GrUp);
    g[12] = single(line.GrDown);
    g[14] = single(line.InvUp);
    return g;
}

network::Outcome asbuiltSnapshot(network::DrawnNet& net)
{
    model::Tables& t = net.t;
    const std::vector<cad::Entity> lines = net.sewerLines();
    if (t.nL == 0)
        return network::Outcome::Completed;
    // Ent row 0 is unused, so its size minus one caps the rows read: with nL 5, nOuter 2 and seven
    // Ent slots, known is min(7, 6) = 6.
    const std::int32_t known =
        std::min<std::int32_t>(t.nL + t.nOuter, static_cast<std::int32_t>(t.Ent.size()) - 1);
    std::unordered_set<std::uint32_t> tabled;
    for (std::int32_t i = 1; i <= known; ++i)
        tabled.insert(model::row(t.Ent, i).id());

    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& row = model::row(t.Lines, i);
        // A line beyond known gets a null entity, which present rejects, so it is logged as gone.
        cad::Entity e = i <= known ? model::row(t.Ent, i) : cad::Entity{};
        if (present(e, net.doc))
            e.SetXData(asbuiltGroup(row));
        else
            net.out.log(entityGone(kCommand), i, model::lineWhere(i, row.From.str(), row.To.str()));
        net.progress.show(i, t.nL);
    }
    const auto n = static_cast<std::int32_t>(lines.size());
    for (std::int32_t k = 1; k <= n; ++k) {
        const cad::Entity& e = lines[static_cast<std::size_t>(k - 1)];
        if (tabled.count(e.id()) == 0)
            net.out.log(notInTable(kCommand), 0, model::sewerLineWhere(e, k));
    }
    net.progress.clear();
    return network::Outcome::Completed;
}

} // namespace capture
