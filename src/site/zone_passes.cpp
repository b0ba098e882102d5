#include "site/zone_passes.h"

#include "cad/markers.h"
#include "cad/selection_sets.h"
#include "platform/cad/application.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "site/line_numbers.h"
#include "site/zone_boundaries.h"
#include "site/zone_findings.h"
#include "site/zone_loops.h"
#include "site/zone_messages.h"
#include "site/zone_regions.h"
#include "site/zone_sides.h"
#include "site/zone_values.h"

#include <algorithm>
#include <array>

namespace site {

namespace {

// The layers cleared at the start, in selection order.
constexpr std::array kClearedLayers{"AREA-PLine", "T-REGION", "TEMP",      "A-REGION",
                                    "ERROR",      "DEN-TXT",  "DEn-Pline", "AREA-BLOCK"};

struct ZoneLayer {
    const char* name;
    std::int32_t color; // 0: left as it is
};
constexpr std::array<ZoneLayer, 11> kZoneLayers{{{"REGION", 0},
                                                 {"TEMP", 0},
                                                 {"T-REGION", 0},
                                                 {"AREA-PLine", 60},
                                                 {"A-REGION", 0},
                                                 {"DEN-TXT", 0},
                                                 {"ERROR", 0},
                                                 {"Den-Pline", 5},
                                                 {"density", 0},
                                                 {"AREA-DENSITY", 0},
                                                 {"AREA-BLOCK", 4}}};

// Layers switched on at the start.
constexpr std::array kShownLayers{"AREA-PLine", "DEN-TXT", "Den-Pline",   "AREA",
                                  "SEWER",      "DENSITY", "AREA-DENSITY"};

ZoneEnd clearZoneLayers(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    for (const char* layer : kClearedLayers)
        set.Select(cad::kSelectAll, {{8, layer}});
    set.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "Areablock"}});
    // The markers of the last run go; what the user drew on "ERROR" stays.
    std::vector<cad::Entity> items = set.items();
    std::erase_if(items, [&](const cad::Entity& e) {
        return cad::sameName(e.Layer(), cad::kErrorLayer) && !cad::isMarker(e, z.P0);
    });
    z.out.log(kRegionStart);
    z.progress.clear();
    z.out.status(kClearRegionLayers);
    const bool done = eraseEach(z, items, EscKey::Polled);
    set.Delete();
    return done ? ZoneEnd::Done : ZoneEnd::Cancelled;
}

void makeZoneLayers(ZoneDrawing& z)
{
    for (const ZoneLayer& l : kZoneLayers) {
        cad::Layer layer = z.doc.Layers().Add(l.name);
        if (l.color != 0)
            layer.setColor(l.color);
    }
    for (cad::Layer layer : z.doc.Layers().items())
        for (const char* shown : kShownLayers)
            if (cad::sameName(layer.Name(), shown))
                layer.setLayerOn(true);
}

ZoneEnd numberTheLines(ZoneDrawing& z, RegionRun& run)
{
    z.out.status(kSetPipeNoStatus);
    z.out.log(kSetPipeNumberLog);
    if (eraseSewerTexts(z, "reg_sset4", EscKey::Polled) != ZoneEnd::Done)
        return ZoneEnd::Cancelled;
    Numbering numbering = numberLines(z, EscKey::Polled);
    run.index = std::move(numbering.index);
    return numbering.end;
}

// The end of a pass: nothing of the run's own is left in the drawing, so
// only the progress is cleared.
void endOfPass(ZoneDrawing& z)
{
    z.progress.clear();
    z.out.status("");
}

// The boundary lists of the three passes, one list made once for passes
// whose layers hold the same sides.
PassLists boundaryLists(const ZoneSides& sides)
{
    PassLists lists;
    std::array<std::vector<bool>, 3> bounds;
    for (std::size_t p = 0; p < lists.size(); ++p) {
        for (std::size_t s = 0; s < sides.sources.size(); ++s)
            bounds[p].push_back(sides.bounds(s, static_cast<int>(p) + 1));
        const auto same =
            std::find(bounds.begin(), bounds.begin() + static_cast<std::ptrdiff_t>(p), bounds[p]);
        lists[p] = same == bounds.begin() + static_cast<std::ptrdiff_t>(p)
                       ? boundaryList(sides, static_cast<int>(p) + 1)
                       : lists[static_cast<std::size_t>(same - bounds.begin())];
    }
    return lists;
}

// The steps of one pass. Pass 1 checks the sides and makes the boundary
// lists of all three passes.
ZoneEnd passSteps(ZoneDrawing& z, int pass, ZoneSides& sides, PassLists& lists, RegionRun& run)
{
    if (pass == 1) {
        if (const ZoneEnd end = numberTheLines(z, run); end != ZoneEnd::Done)
            return end;
    }
    z.progress.clear();
    if (pass == 3 && checkTextsOnBoundaries(z, sides, pass) != ZoneEnd::Done)
        return ZoneEnd::Cancelled;
    z.acad.ZoomExtents();
    if (pass == 1) {
        if (checkBoundaryEnds(z, sides) != ZoneEnd::Done)
            return ZoneEnd::Cancelled;
        lists = boundaryLists(sides);
        PassZones zones = zonesOfPasses(z, lists);
        run.zoneLoops = std::move(zones.loops);
        run.areaZoneShapes = std::move(zones.areaZones);
        run.shapes = std::move(zones.shapes);
        if (z.progress.between())
            return ZoneEnd::Cancelled;
    }
    const auto p = static_cast<std::size_t>(pass - 1);
    if (lists[p].size() < 2)
        return ZoneEnd::Done;
    if (run.shapes[p].empty()) {
        z.out.log(noZoneClosed(pass));
        return ZoneEnd::Done;
    }
    return regionPhase(z, pass, run.shapes[p], run);
}

} // namespace

ZoneEnd setRegion(ZoneDrawing& z)
{
    z.doc.Activate();
    z.out.log(kActiveDocument + z.doc.Name());
    z.acad.ZoomExtents();
    ZoneEnd end = clearZoneLayers(z);
    RegionRun run;
    ZoneSides sides;
    PassLists lists;
    if (end == ZoneEnd::Done) {
        makeZoneLayers(z);
        z.unread = nameUnreadOnZoneLayers(z);
        end = readZoneSides(z, sides);
        for (int pass = 1; pass <= 3 && end == ZoneEnd::Done; ++pass) {
            end = passSteps(z, pass, sides, lists, run);
            if (end == ZoneEnd::Done)
                endOfPass(z);
        }
    }
    if (end == ZoneEnd::Cancelled)
        model::reportCancel(z.out, z.progress, false);
    if (end == ZoneEnd::Done) {
        writeShares(z, run);
        reportZonesWithoutDensity(z, run);
        reportOutlinesWithLines(z, run);
        reportMissingGroups(z, run);
        reportTextsInNoZone(z, run);
        reportLinesInNoZone(z, run);
        z.written = model::WrittenKinds{run.persons1, run.persons2};
        z.out.log(kRegionDone);
    }
    return end;
}

} // namespace site
