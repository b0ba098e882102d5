#include "site/zone_passes.h"

#include "cad/markers.h"
#include "cad/selection_sets.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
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

// The layers a run draws on: what stands there is the last run's, erased when
// this one ends. In selection order.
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

// What the last run drew: everything on the layers a run draws on, every
// "Areablock" insert and the markers on "ERROR" (what the user drew there
// stays). Kept until this run ends; the run reads none of it.
std::vector<cad::Entity> earlierOutputs(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    for (const char* layer : kClearedLayers)
        set.Select(cad::kSelectAll, {{8, layer}});
    set.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "Areablock"}});
    std::vector<cad::Entity> items = set.items();
    set.Delete();
    std::erase_if(items, [&](const cad::Entity& e) {
        return cad::sameName(e.Layer(), cad::kErrorLayer) && !cad::isMarker(e, z.P0);
    });
    return items;
}

// The run's reports with its markers held back: their texts go to the log as
// they come; the markers are drawn once the run has read every zone and the
// last run's are erased, and never when the run stops.
class HeldMarkers : public model::Sink {
public:
    explicit HeldMarkers(model::Sink& out) : m_out(out) {}
    void report(model::Report r) override
    {
        if (r.kind != model::Report::Kind::Marker) {
            m_out.report(std::move(r));
            return;
        }
        m_held.emplace_back(r.at, r.number);
        m_out.log(std::move(r.text), r.line, std::move(r.where));
    }
    void draw()
    {
        for (const auto& [at, number] : m_held)
            m_out.marker(at, number, {});
        m_held.clear();
    }

private:
    model::Sink& m_out;
    std::vector<std::pair<cad::Point, std::int32_t>> m_held;
};

// The entities of the model space, by id.
std::vector<std::uint32_t> entityIds(const ZoneDrawing& z)
{
    std::vector<std::uint32_t> ids;
    for (const cad::Entity& e : z.space.entities())
        ids.push_back(e.id());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Erases what the run drew: every entity of the model space that is none of
// `before`.
void eraseDrawnSince(const ZoneDrawing& z, const std::vector<std::uint32_t>& before)
{
    for (cad::Entity e : z.space.entities())
        if (!std::binary_search(before.begin(), before.end(), e.id()))
            e.Erase();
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

// The lines numbered anew: the TEXTs on the sewer layer the run found are
// the last run's (erased when this one ends), and each line gets its
// line-number text.
ZoneEnd numberTheLines(ZoneDrawing& z, RegionRun& run, std::vector<cad::Entity>& earlier)
{
    z.out.status(kSetPipeNoStatus);
    z.out.log(kSetPipeNumberLog);
    for (const cad::Entity& text : sewerTexts(z, "reg_sset4")) {
        z.gone.insert(text.id());
        earlier.push_back(text);
    }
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
// whose layers hold the same sides; Esc read on the way (Cancelled).
ZoneEnd boundaryLists(ZoneDrawing& z, const ZoneSides& sides, PassLists& lists)
{
    bool down = false;
    const cad::geom::Stop stop = escStop(z, down);
    std::array<std::vector<bool>, 3> bounds;
    for (std::size_t p = 0; p < lists.size(); ++p) {
        for (std::size_t s = 0; s < sides.sources.size(); ++s)
            bounds[p].push_back(sides.bounds(s, static_cast<int>(p) + 1));
        const auto same =
            std::find(bounds.begin(), bounds.begin() + static_cast<std::ptrdiff_t>(p), bounds[p]);
        lists[p] = same == bounds.begin() + static_cast<std::ptrdiff_t>(p)
                       ? boundaryList(sides, static_cast<int>(p) + 1, stop)
                       : lists[static_cast<std::size_t>(same - bounds.begin())];
        if (down)
            return ZoneEnd::Cancelled;
    }
    return ZoneEnd::Done;
}

// The steps of one pass. Pass 1 checks the sides and makes the boundary
// lists of all three passes.
ZoneEnd passSteps(ZoneDrawing& z, int pass, ZoneSides& sides, PassLists& lists, RegionRun& run)
{
    z.progress.clear();
    if (pass == 3 && checkTextsOnBoundaries(z, sides, pass) != ZoneEnd::Done)
        return ZoneEnd::Cancelled;
    z.acad.ZoomExtents();
    if (pass == 1) {
        if (checkBoundaryEnds(z, sides) != ZoneEnd::Done)
            return ZoneEnd::Cancelled;
        PassZones zones;
        if (boundaryLists(z, sides, lists) != ZoneEnd::Done
            || zonesOfPasses(z, lists, zones) != ZoneEnd::Done)
            return ZoneEnd::Cancelled;
        run.zoneLoops = std::move(zones.loops);
        run.areaZoneShapes = std::move(zones.areaZones);
        run.shapes = std::move(zones.shapes);
        run.nestings = std::move(zones.nestings);
        run.madeFor = zones.madeFor;
        for (std::size_t k = 0; k < run.labels.size(); ++k)
            run.labels[k].assign(run.shapes[k].size(), std::nullopt);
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
    return regionPhase(z, pass, run.shapes[p], run.nestings[p], run);
}

// The run up to the lines' values: the zone sides read, the lines numbered,
// the three passes.
ZoneEnd regionSteps(ZoneDrawing& z, RegionRun& run, std::vector<cad::Entity>& earlier)
{
    makeZoneLayers(z);
    z.unread = nameUnreadOnZoneLayers(z);
    ZoneSides sides;
    if (readZoneSides(z, sides) != ZoneEnd::Done)
        return ZoneEnd::Cancelled;
    if (const ZoneEnd end = numberTheLines(z, run, earlier); end != ZoneEnd::Done)
        return end;
    PassLists lists;
    for (int pass = 1; pass <= 3; ++pass) {
        if (const ZoneEnd end = passSteps(z, pass, sides, lists, run); end != ZoneEnd::Done)
            return end;
        endOfPass(z);
    }
    return ZoneEnd::Done;
}

// What the last run drew erased, once this one has read every zone: in one
// go that Esc does not stop.
void eraseEarlier(ZoneDrawing& z, const std::vector<cad::Entity>& earlier)
{
    z.progress.clear();
    z.out.status(kClearRegionLayers);
    (void)eraseEach(z, earlier, EscKey::Ignored);
    z.progress.clear();
    z.out.status("");
}

} // namespace

ZoneEnd setRegion(ZoneDrawing& user)
{
    user.doc.Activate();
    user.out.log(kActiveDocument + user.doc.Name());
    user.acad.ZoomExtents();
    HeldMarkers held(user.out);
    ZoneDrawing z{user.acad, user.doc, user.space, user.sewerLayer, held, user.progress, user.P0};
    std::vector<cad::Entity> earlier = earlierOutputs(z);
    for (const cad::Entity& e : earlier)
        z.gone.insert(e.id());
    const std::vector<std::uint32_t> before = entityIds(z);
    z.out.log(kRegionStart);
    RegionRun run;
    ZoneEnd end = ZoneEnd::Done;
    try {
        end = regionSteps(z, run, earlier);
    } catch (const cad::Error&) {
        eraseDrawnSince(z, before);
        throw;
    }
    if (end != ZoneEnd::Done) {
        eraseDrawnSince(z, before);
        if (end == ZoneEnd::Cancelled)
            model::reportCancel(z.out, z.progress, false);
        return end;
    }
    eraseEarlier(z, earlier);
    user.stopped = kRegionStoppedWriting;
    writeShares(z, run);
    reportZonesWithoutDensity(z, run);
    reportOutlinesWithLines(z, run);
    reportMissingGroups(z, run);
    reportTextsInNoZone(z, run);
    reportLinesInNoZone(z, run);
    held.draw();
    user.unread = std::move(z.unread);
    user.mistakes = std::move(z.mistakes);
    user.written = model::WrittenKinds{run.persons1, run.persons2};
    z.out.log(kRegionDone);
    return ZoneEnd::Done;
}

} // namespace site
