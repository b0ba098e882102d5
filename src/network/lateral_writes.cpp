/*
 * Writes a naming run's colour and, once the laterals are named, its "MAA" and "SEWER" items into
 * the drawn lines. namedGroups splits an entity's flat extended data into groups at each 1001
 * application-name item, adds any missing group, fills the groups through setNaming and joins them
 * again. writeLines calls writeLine once per line, then sets settled so that later calls do
 * nothing.
 */
#include "network/lateral_writes.h"

#include "model/rows.h"
#include "network/line_groups.h"
#include "network/naming_steps.h"

#include <vector>

namespace network {

namespace {

// The naming's items in a group of line i.
void setNaming(const Laterals& w, std::int32_t i, cad::XData& group)
{
    // Only groups that start with a 1001 item reach this function, so entry 0 holds the
    // application name. Items past the end of the group are added by the setters.
    const std::string app = group[0].text();
    const auto k = static_cast<std::size_t>(i);
    if (sameName(app, kMaa)) {
        const AddrRow& row = w.at(i);
        setItemNumber(group, kMaaOwn, i);
        setItemNumber(group, kMaaDown, row.down);
        setItemNumber(group, kMaaUp, row.up);
        // The further upstream lines follow item 3: more[0] goes to item 4 and more[1] to item 5.
        for (std::size_t m = 0; m < row.more.size(); ++m)
            setItemNumber(group, kMaaUp + 1 + m, row.more[m]);
        setItemNumber(group, kMaaLevel, row.level);
        setItemText(group, kMaaName, w.written[k]);
        setItemNumber(group, kMaaOwnAgain, i);
    } else if (sameName(app, kSewer)) {
        setItemText(group, kSewerName, w.name[k]);
    }
}

} // namespace

cad::XData namedGroups(const Laterals& w, std::int32_t i, cad::XData all)
{
    if (!w.named())
        return all;
    std::vector<cad::XData> groups;
    for (cad::XItem& item : all) {
        // Items before the first 1001 item form a leading group of their own. That group is copied
        // back unchanged, because setNaming skips it.
        if (item.code == 1001 || groups.empty())
            groups.emplace_back();
        groups.back().push_back(std::move(item));
    }
    for (const char* app : {kMaa, kSewer}) {
        bool found = false;
        for (const cad::XData& g : groups)
            found = found || (g[0].code == 1001 && sameName(g[0].text(), app));
        if (!found)
            groups.push_back({cad::xText(1001, app)});
    }
    cad::XData out;
    for (cad::XData& g : groups) {
        if (g[0].code == 1001)
            setNaming(w, i, g);
        out.insert(out.end(), g.begin(), g.end());
    }
    return out;
}

void writeLine(Laterals& w, std::int32_t i)
{
    cad::Entity& e = model::row(w.net.t.Ent, i);
    runStep(w.net.out, [&] {
        const auto k = static_cast<std::size_t>(i);
        if (w.colour[k] != w.drawn[k]) {
            e.setColor(w.colour[k]);
            w.drawn[k] = w.colour[k];
        }
        if (w.named())
            e.SetXData(namedGroups(w, i, e.GetXData("").value_or(cad::XData{})));
    });
}

void writeLines(Laterals& w)
{
    if (w.settled)
        return;
    for (std::int32_t i = 1; i <= w.n; ++i)
        if (w.named()
            || w.colour[static_cast<std::size_t>(i)] != w.drawn[static_cast<std::size_t>(i)])
            writeLine(w, i);
    w.settled = true;
}

} // namespace network
