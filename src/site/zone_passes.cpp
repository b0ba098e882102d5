#include "site/zone_passes.h"

#include "cad/markers.h"
#include "cad/selection_sets.h"
#include "platform/cad/application.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "site/line_numbers.h"
#include "site/zone_boundaries.h"
#include "site/zone_curves.h"
#include "site/zone_findings.h"
#include "site/zone_loops.h"
#include "site/zone_messages.h"
#include "site/zone_regions.h"
#include "site/zone_values.h"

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

std::vector<cad::Entity> boundaryLines(ZoneDrawing& z, int pass)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    for (const char* layer : boundaryLayers(pass))
        set.Select(cad::kSelectAll, {{0, "LINE"}, {8, layer}});
    return set.items();
}

ZoneEnd eraseRegions(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET5");
    set.Select(cad::kSelectAll, {{0, "REGION"}});
    return eraseEach(z, set.items(), EscKey::Polled) ? ZoneEnd::Done : ZoneEnd::Cancelled;
}

ZoneEnd cleanUp(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    for (const char* layer : {"TEMP", "A-REGION", "T-REGION"})
        set.Select(cad::kSelectAll, {{8, layer}});
    if (!eraseEach(z, set.items(), EscKey::Polled))
        return ZoneEnd::Cancelled;
    z.progress.clear();
    z.out.status("");
    return ZoneEnd::Done;
}

// The steps of one pass, up to its clean-up.
ZoneEnd passSteps(ZoneDrawing& z, int pass, const CurveSides& curves, RegionRun& run)
{
    if (pass == 1) {
        if (const ZoneEnd end = numberTheLines(z, run); end != ZoneEnd::Done)
            return end;
    }
    z.progress.clear();
    const std::vector<cad::Entity> boundaries = boundaryLines(z, pass);
    if (eraseRegions(z) != ZoneEnd::Done)
        return ZoneEnd::Cancelled;
    if (pass == 3 && checkTextsOnBoundaries(z, curves, boundaries) != ZoneEnd::Done)
        return ZoneEnd::Cancelled;
    z.acad.ZoomExtents();
    if (pass == 1 && checkBoundaryEnds(z, curves, boundaries) != ZoneEnd::Done)
        return ZoneEnd::Cancelled;
    if (pass == 1)
        run.zoneLoops = zoneLoopsOf(z, boundaries);
    if (boundaries.size() < 2)
        return ZoneEnd::Done;
    const BoundaryList list = boundaryList(z, boundaries);
    if (list.end != ZoneEnd::Done)
        return list.end;
    return regionPhase(z, pass, list.lines, run);
}

} // namespace

ZoneEnd setRegion(ZoneDrawing& z)
{
    z.doc.Activate();
    z.out.log(kActiveDocument + z.doc.Name());
    z.acad.ZoomExtents();
    ZoneEnd end = clearZoneLayers(z);
    RegionRun run;
    CurveSides curves;
    if (end == ZoneEnd::Done) {
        makeZoneLayers(z);
        z.unread = nameUnreadOnZoneLayers(z);
        curves.read(z);
        for (int pass = 1; pass <= 3 && end == ZoneEnd::Done; ++pass) {
            end = passSteps(z, pass, curves, run);
            if (end == ZoneEnd::Done)
                end = cleanUp(z);
        }
    }
    if (end == ZoneEnd::Cancelled)
        model::reportCancel(z.out, z.progress, false);
    if (end == ZoneEnd::Done) {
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
