#include "site/zone_findings.h"

#include "cad/selection_sets.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "site/density_text.h"
#include "site/line_numbers.h"
#include "site/zone_messages.h"
#include "site/zone_mistakes.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <vector>

namespace site {

void reportMissingGroups(ZoneDrawing& z, const RegionRun& run)
{
    // A zone named for both groups is one zone.
    std::vector<bool> counted(run.groups.size(), false);
    for (std::size_t group = 0; group < 2; ++group) {
        const bool anyGiven = std::any_of(run.groups.begin(), run.groups.end(),
                                          [&](const ZoneGroups& g) { return g.given[group]; });
        if (!anyGiven)
            continue;
        for (std::size_t k = 0; k < run.groups.size(); ++k) {
            const ZoneGroups& g = run.groups[k];
            if (g.given[group])
                continue;
            z.out.log(groupMissingText(g.where, static_cast<int>(group) + 1));
            if (!counted[k])
                countMistake(z, kGroupMissing, g.at);
            counted[k] = true;
        }
    }
}

void reportTextsInNoZone(ZoneDrawing& z, const RegionRun& run)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, "DENSITY"}});
    for (const cad::Entity& text : set.items()) {
        if (run.readTexts.contains(text.id()) || !givesDensity(densityText(text.TextString())))
            continue;
        z.out.log(textInNoZoneText(text.TextString(), text.InsertionPoint()));
        countMistake(z, kTextsInNoZone, text.InsertionPoint());
    }
    set.Delete();
}

void reportLinesInNoZone(ZoneDrawing& z, const RegionRun& run)
{
    if (!run.areaZones)
        return;
    // By their numbers, so that the first named is the first numbered.
    const std::map<double, std::vector<cad::Entity>> byNumber(run.index.byNumber.begin(),
                                                              run.index.byNumber.end());
    // The lines of an outline are named with it already.
    std::unordered_set<std::uint32_t> named;
    for (const OutlineWithLines& outline : run.outlines)
        named.insert(outline.lines.begin(), outline.lines.end());
    cad::Tally lines;
    for (const auto& [number, entities] : byNumber)
        for (const cad::Entity& line : entities)
            if (!run.shared.contains(line.id()) && !named.contains(line.id())
                && cad::sameName(line.Layer(), z.sewerLayer)) {
                countMistake(z, kLinesInNoZone, midpoint(line));
                lines.add(kLinesInNoZone.one, kLinesInNoZone.several, {midpoint(line), {}, {}});
            }
    for (const cad::Tallied& t : lines.kinds())
        z.out.log(linesInNoZoneText(cad::countText(t), t.count == 1, cad::placesText(t)));
}

} // namespace site
