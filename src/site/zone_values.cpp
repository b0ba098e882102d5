/*
 * Runs the per-zone steps of the three "Region" passes and the reports that close a run. zoneSteps
 * draws the outline for passes 2 and 3, dispatches to densityValues (pass 2) or areaValues (pass
 * 3), then runs closeStep; a Cancelled step skips the rest. RegionRun carries state from pass to
 * pass: pass 2 fills densityBlocks, textlessBlocks, withoutDensity and persons1/2, which pass 3
 * reads, so pass 2 must run first. Pass 3 only queues its share-outs in `pending`; writeShares
 * writes them after every zone, and the two report functions then read noDensity, shared and
 * outlines. indexZone must run before any text lookup.
 */
#include "site/zone_values.h"

#include "model/numtext.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_factory.h"
#include "site/area_block.h"
#include "site/density_conflicts.h"
#include "site/density_text.h"
#include "site/zone_messages.h"
#include "site/zone_mistakes.h"

#include <algorithm>

namespace site {

namespace {

// Text height of the "A=" notes that areaValues adds.
constexpr double kNoteHeight = 0.5;

// Which zone a report is about: "area zone 3 at 100.00,200.00" (at its label).
std::string zoneWhere(const Zone& zone)
{
    // Pass 1 names a sub-zone, pass 2 a density zone, and any other pass an area zone.
    const char* kind = zone.pass == 1 ? "sub-zone" : zone.pass == 2 ? "density zone" : "area zone";
    return entityWhere(kind, std::to_string(zone.number), zone.label);
}

// The TEXTs on `layer` in the zone, outside its islands.
std::vector<cad::Entity> textsIn(ZoneDrawing& z, const Zone& zone, const std::string& layer)
{
    // zone.index.value() throws std::bad_optional_access if indexZone has not run.
    return outsideIslands(textsInside(z, zone.index.value(), layer), zone);
}

void outline(ZoneDrawing& z, const Zone& zone)
{
    // Density zones get width 1.2 on "DEN-Pline"; other zones get 0.3 on "AREA-Pline". zoneSteps
    // never outlines pass 1.
    cad::Entity pl = cad::addPolyline(z.space, flatXyz(zone.polygon.vertices),
                                      zone.pass == 2 ? 1.2 : 0.3,
                                      zone.pass == 2 ? "DEN-Pline" : "AREA-Pline");
    pl.setColor(cad::kColorByLayer);
}

ZoneEnd densityValues(ZoneDrawing& z, const Zone& zone, RegionRun& run)
{
    double zd1 = 0.0;
    double zd2 = 0.0;
    bool given = false; // a density text stands in the zone
    GroupReadings readings;
    std::array<bool, 2> skipped{}; // a group's text skipped as named
    run.densityZones = true;
    const std::vector<cad::Entity> texts = densityTexts(z, zone);
    const auto n = static_cast<long long>(texts.size());
    // c counts from 1 so progress.step sees c of n; a cancel here returns before any block is
    // written.
    for (long long c = 1; c <= n; ++c) {
        const cad::Entity& text = texts[static_cast<std::size_t>(c - 1)];
        if (z.progress.step(c, n))
            return ZoneEnd::Cancelled;
        const DensityText d = readDensityText(text, z.out, kRegionCommand, true);
        if (!givesDensity(d))
            continue;
        given = true;
        run.readTexts.insert(text.id());
        // key[0] 'P' marks a population, and key[1] '1' picks group 1, any other character group
        // 2.
        const bool persons = d.key[0] == 'P';
        // Guards the division below; the text is still counted as read and as given.
        if (persons && zone.area == 0) {
            markZone(z, kMarkNoArea, text.InsertionPoint(), zoneWhere(zone));
            continue;
        }
        // P1 of 120 in a 4000 m2 zone gives 120 / 4000 * 10000 = 300.
        const double value = persons ? d.value / zone.area * 10000 : d.value;
        // The group is flagged in skipped, so ZoneGroups still shows it as found, but its value is
        // not used.
        if (densityFaultCounted(z, text, d, value, kRegionCommand)) {
            // Named already: the zone has a text of that group.
            skipped[d.key[1] == '1' ? 0 : 1] = true;
            continue;
        }
        readings[d.key[1] == '1' ? 0 : 1].push_back(
            {text.TextString(), text.InsertionPoint(), persons, value});
        // A later text of the same group overwrites the value. persons1/2 are run-wide, so the
        // last text read in the run sets them.
        if (d.key[1] == '1') {
            zd1 = value;
            run.persons1 = persons;
        } else {
            zd2 = value;
            run.persons2 = persons;
        }
    }
    if (reportDisagreements(z.out, zoneWhere(zone), readings))
        countMistake(z, kDisagreeingTexts, zone.label);
    if (given)
        run.groups.push_back(
            {zoneWhere(zone),
             zone.label,
             {!readings[0].empty() || skipped[0], !readings[1].empty() || skipped[1]}});
    // Blocks are written even without texts, and then get valueText(0, 2).
    for (cad::Entity block : zone.blocks) {
        setAttribute(block, "ZONE", "DEN-" + std::to_string(zone.number));
        setAttribute(block, "DEN1S", valueText(zd1, 2));
        setAttribute(block, "DEN2S", valueText(zd2, 2));
        block.setLayer("DEN-TXT");
        run.densityBlocks.insert(block.id());
    }
    if (!given) {
        for (const cad::Entity& block : zone.blocks)
            run.textlessBlocks.emplace(block.id(), run.withoutDensity.size());
        run.withoutDensity.push_back(
            {zoneWhere(zone), true, linesIn(z, zone, run.index), zone.area, {}, zone.label});
    }
    return ZoneEnd::Done;
}

// "ZONE" := the area zone's number; the block then lies on "AREA-BLOCK".
void numberBlock(cad::Entity block, const Zone& zone)
{
    // If "ZONE" cannot be set, the block keeps its layer and colour.
    if (!setAttribute(block, "ZONE", std::to_string(zone.number)))
        return;
    block.setLayer("AREA-BLOCK");
    block.setColor(cad::kColorByLayer);
}

// The zone's areas and weighted densities from its zone blocks, a value not
// read whole named at its block; the blocks numbered and given the densities.
ZoneShare areaShare(ZoneDrawing& z, const Zone& zone, const RegionRun& run)
{
    ZoneShare share;
    double sd1 = 0.0;
    double sd2 = 0.0;
    for (const cad::Entity& block : zone.blocks) {
        numberBlock(block, zone);
        const BlockValues v = readBlockValues(block, z.out, kRegionCommand);
        share.s1 += v.area1;
        sd1 += v.area1 * v.den1s;
        share.s2 += v.area2;
        sd2 += v.area2 * v.den2s;
    }
    // A zero total area gives weight 0 instead of dividing by zero.
    share.w1 = share.s1 > 0 ? sd1 / share.s1 : 0.0;
    share.w2 = share.s2 > 0 ? sd2 / share.s2 : 0.0;
    // With no pass-2 text read, the kind counts as population.
    share.persons1 = run.persons1.value_or(true);
    share.persons2 = run.persons2.value_or(true);
    share.zone = zone.number;
    // Runs as a second loop because the weights are known only after every block is summed.
    for (const cad::Entity& block : zone.blocks) {
        setAttribute(block, "DEN1", valueText(share.w1, 2));
        setAttribute(block, "DEN2", valueText(share.w2, 2));
    }
    return share;
}

// The area values and the share-out; `pipes` tells whether a TEXT on the
// sewer layer lies in the zone.
ZoneEnd areaValues(ZoneDrawing& z, const Zone& zone, RegionRun& run, bool& pipes)
{
    run.areaZones = true;
    const ZoneShare share = areaShare(z, zone, run);
    const std::vector<cad::Entity> texts = textsIn(z, zone, z.sewerLayer);
    // A cancel here leaves the blocks already numbered and given DEN1/DEN2.
    if (z.progress.poll())
        return ZoneEnd::Cancelled;
    const ZoneLines lines = zoneLines(z, run.index, texts, run.shared);
    pipes = lines.pipes;
    // Each of this zone's blocks that came from a text-less density zone adds all of this zone's
    // lines to that zone's lowered set.
    for (const cad::Entity& block : zone.blocks)
        if (const auto at = run.textlessBlocks.find(block.id()); at != run.textlessBlocks.end())
            for (const ZoneLine& l : lines.lines)
                run.withoutDensity[at->second].lowered.insert(l.line.id());
    // Only when both weights are 0 and the lines have length.
    if (share.w1 == 0 && share.w2 == 0 && lines.length > 0) {
        ZoneWithoutDensity without{zoneWhere(zone), false, {}, 0.0, {}, zone.label};
        for (const ZoneLine& l : lines.lines) {
            run.noDensity.insert(l.line.id());
            without.lines.push_back(l.line.id());
        }
        const bool inDensityZone =
            std::any_of(zone.blocks.begin(), zone.blocks.end(),
                        [&](const cad::Entity& b) { return run.densityBlocks.contains(b.id()); });
        // An area zone with a block from a density zone is not given its own entry.
        if (!inDensityZone)
            run.withoutDensity.push_back(std::move(without));
    }
    // Each bare entry gets a note of its value divided by 10000, placed at its point.
    for (const auto& [at, item3] : lines.bare)
        z.space.AddText("A=" + model::printNum(item3 / 10000), at, kNoteHeight);
    // Queued only: the lines keep their old values until writeShares runs.
    run.pending.push_back({lines, share, zone.label, zoneWhere(zone)});
    return ZoneEnd::Done;
}

void closeStep(ZoneDrawing& z, const Zone& zone, bool pipes)
{
    // The leader runs from the polygon's ref point to the label in every pass.
    z.space.AddLine(zone.polygon.ref, zone.label).setLayer("DEN-TXT");
    if (zone.pass == 1) {
        const cad::Entity block = insertAreaBlock(z, zone.label);
        const std::string area = valueText(zone.area, 0);
        setAttribute(block, "AREA1", area);
        setAttribute(block, "AREA2", area);
        // The log is given twice the room.
        if (zone.room < kBlockRoom)
            z.out.log(blockWithoutRoom(zoneWhere(zone), 2 * zone.room));
    }
    if (zone.pass == 3 && !pipes)
        markZone(z, kMarkNoPipe, zone.label, zoneWhere(zone));
}

} // namespace

void indexZone(Zone& zone)
{
    // Repeat calls do nothing. islandIndexes follows the order of zone.islands.
    if (zone.index)
        return;
    zone.index.emplace(zone.polygon.vertices);
    for (const std::vector<cad::Point>& island : zone.islands)
        zone.islandIndexes.emplace_back(island);
}

std::vector<std::uint32_t> linesIn(ZoneDrawing& z, const Zone& zone, const LineIndex& index)
{
    std::vector<std::uint32_t> out;
    // Texts without a line number add nothing.
    for (const cad::Entity& text : textsIn(z, zone, z.sewerLayer))
        if (const auto number = lineNumberOf(text))
            for (const MeasuredLine& l :
                 linesOfText(z, index, number->number, text.InsertionPoint()))
                out.push_back(l.line.id());
    return out;
}

std::vector<cad::Entity> outsideIslands(std::vector<cad::Entity> entities, const Zone& zone)
{
    if (zone.islands.empty())
        return entities;
    // An entity is dropped when its insertion point lies in any island.
    std::erase_if(entities, [&](const cad::Entity& e) {
        const cad::Point at = e.InsertionPoint();
        return std::any_of(zone.islandIndexes.begin(), zone.islandIndexes.end(),
                           [&](const cad::geom::PolygonIndex& island) { return island.holds(at); });
    });
    return entities;
}

std::vector<cad::Entity> densityTexts(ZoneDrawing& z, const Zone& zone)
{
    return textsIn(z, zone, "Density");
}

bool holdsDensityText(ZoneDrawing& z, const Zone& zone)
{
    const std::vector<cad::Entity> texts = densityTexts(z, zone);
    return std::any_of(texts.begin(), texts.end(), [](const cad::Entity& text) {
        // Parses with densityText and logs nothing, unlike readDensityText in densityValues.
        return givesDensity(densityText(text.TextString()));
    });
}

ZoneEnd zoneSteps(ZoneDrawing& z, const Zone& zone, RegionRun& run)
{
    if (zone.pass != 1)
        outline(z, zone);
    if (z.progress.poll())
        return ZoneEnd::Cancelled;
    bool pipes = false;
    // Pass 1 has no value step and goes straight to closeStep.
    const ZoneEnd end = zone.pass == 2   ? densityValues(z, zone, run)
                        : zone.pass == 3 ? areaValues(z, zone, run, pipes)
                                         : ZoneEnd::Done;
    // A cancel skips closeStep, so there is no leader and no block.
    if (end != ZoneEnd::Done)
        return end;
    closeStep(z, zone, pipes);
    return ZoneEnd::Done;
}

void writeShares(ZoneDrawing& z, const RegionRun& run)
{
    for (const PendingShare& p : run.pending)
        (void)shareOut(z, p.lines, p.share, p.label, p.where, EscKey::Ignored);
}

void reportZonesWithoutDensity(ZoneDrawing& z, const RegionRun& run)
{
    for (const ZoneWithoutDensity& zone : run.withoutDensity) {
        const auto lines =
            std::count_if(zone.lines.begin(), zone.lines.end(),
                          [&](std::uint32_t id) { return run.noDensity.contains(id); });
        // Area-zone entries are logged only when the run found density zones. Otherwise a
        // text-less density zone with lowered lines is logged and counted.
        if (lines > 0 && (zone.densityZone || run.densityZones))
            z.out.log(zoneWithoutDensityText(zone.where, zone.densityZone, lines));
        else if (!zone.lowered.empty()) {
            z.out.log(densityLoweredBy(zone.where, zone.area,
                                       static_cast<std::int64_t>(zone.lowered.size())));
            countMistake(z, kDensityLowered, zone.at);
        }
    }
}

void noteOutline(ZoneDrawing& z, const Zone& outline, std::size_t zones, RegionRun& run)
{
    std::vector<std::uint32_t> lines = linesIn(z, outline, run.index);
    // An outline with no line texts left in it is not noted.
    if (!lines.empty())
        run.outlines.push_back({outline.label, zones, std::move(lines)});
}

void reportOutlinesWithLines(ZoneDrawing& z, const RegionRun& run)
{
    for (const OutlineWithLines& outline : run.outlines) {
        const auto lines =
            std::count_if(outline.lines.begin(), outline.lines.end(),
                          [&](std::uint32_t id) { return !run.shared.contains(id); });
        if (lines > 0) {
            z.out.log(outlineWithLines(outline.at, outline.zones, lines));
            countMistake(z, kOutlineLines, outline.at);
        }
    }
}

} // namespace site
