/*
 * Names, at the end of a "Region" run, the findings that make the lines' values differ from what
 * the drawing means, working only from the RegionRun and the drawing. The findings are density
 * zones lacking a group's text, density texts no zone read, and sewer lines in no area zone. Each
 * finding is logged and counted through countMistake at its place.
 */
#include "site/zone_findings.h"

#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "site/density_text.h"
#include "site/line_numbers.h"
#include "site/zone_messages.h"
#include "site/zone_mistakes.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace site {

void reportMissingGroups(ZoneDrawing& z, const RegionRun& run)
{
    // A zone named for both groups is one zone.
    std::vector<bool> counted(run.groups.size(), false);
    // The two groups are indices 0 and 1, logged as 1 and 2. Zones A {given, not} and B {not, not}
    // log and count B for group 1 only, since no zone gives group 2.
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
            // A zone lacking both groups is logged twice but counted once.
            if (!counted[k])
                countMistake(z, kGroupMissing, g.at);
            counted[k] = true;
        }
    }
}

void reportTextsInNoZone(ZoneDrawing& z, const RegionRun& run)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    // All TEXTs on DENSITY are selected, and the set is deleted only after the loop.
    set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, "DENSITY"}});
    for (const cad::Entity& text : set.items()) {
        // One out of plan is named with what the layer holds unread.
        if (run.readTexts.contains(text.id()) || cad::outOfPlan(text)
            || !givesDensity(densityText(text.TextString())))
            continue;
        z.out.log(textInNoZoneText(text.TextString(), text.InsertionPoint()));
        countMistake(z, kTextsInNoZone, text.InsertionPoint());
    }
    set.Delete();
}

void reportLinesInNoZone(ZoneDrawing& z, const RegionRun& run)
{
    // Without area zones no line can be said to lie outside one.
    if (!run.areaZones)
        return;
    // The lines of an outline are named with it already.
    std::unordered_set<std::uint32_t> named;
    for (const OutlineWithLines& outline : run.outlines)
        named.insert(outline.lines.begin(), outline.lines.end());
    // By their numbers, so that the first named is the first numbered (a
    // number that is none last).
    std::vector<std::pair<double, std::vector<cad::Point>>> left;
    for (const auto& [number, numbered] : run.index.byNumber) {
        std::vector<cad::Point> those;
        // Keeps the middles of lines on the sewer layer that are neither shared nor named with an
        // outline.
        for (const MeasuredLine& l : numbered)
            if (!run.shared.contains(l.line.id()) && !named.contains(l.line.id())
                && cad::sameName(l.line.Layer(), z.sewerLayer))
                those.push_back(l.middle);
        if (!those.empty())
            left.emplace_back(number, std::move(those));
    }
    std::sort(left.begin(), left.end(), [](const auto& a, const auto& b) {
        // Numbers 12, NaN, 3 sort as 3, 12, NaN: when exactly one is NaN the other comes first,
        // otherwise ascending.
        return std::isnan(a.first) != std::isnan(b.first) ? std::isnan(b.first) : a.first < b.first;
    });
    // Each line is counted on the drawing and also tallied here, so the log gives one sentence
    // with the count, singular when it is 1, and the places.
    cad::Tally lines;
    for (const auto& [number, middles] : left)
        for (const cad::Point& middle : middles) {
            countMistake(z, kLinesInNoZone, middle);
            lines.add(kLinesInNoZone.one, kLinesInNoZone.several, {middle, {}, {}});
        }
    for (const cad::Tallied& t : lines.kinds())
        z.out.log(linesInNoZoneText(cad::countText(t), t.count == 1, cad::placesText(t)));
}

} // namespace site
