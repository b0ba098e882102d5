#include "site/sub_areas.h"

#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "model/numtext.h"
#include "model/report.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "site/area_block.h"
#include "site/density_conflicts.h"
#include "site/density_text.h"
#include "site/label_place.h"
#include "site/line_numbers.h"
#include "site/zone_messages.h"
#include "site/zone_mistakes.h"
#include "site/zone_polygon.h"
#include "site/zone_shares.h"
#include "site/zone_sides.h"

#include <cmath>

namespace site {

namespace {

constexpr double kAreaTolerance = 100.0; // m2 between the blocks' total and the polyline

// "SEWER" items set to 0 before the share-out.
constexpr std::size_t kFirstItem = 4;
constexpr std::size_t kLastItem = 7;

// One area polyline as the command works on it.
struct AreaPolygon {
    std::size_t number = 0; // 1..N
    cad::Entity polyline;
    PolylineOutline outline;
    // The outline indexed for what lies in it: the vertices of other area
    // polygons, the density texts, the zone blocks and the lines' texts.
    cad::geom::PolygonIndex inside{std::vector<cad::Point>{}};
    cad::Point ref;          // the vertex of least x
    cad::Point p;            // where a new zone block goes (label_place.h)
    double area = 0.0;       // the polyline's area rounded to whole m2
};

// "area polygon 3 at 100.00,200.00" (at its new-block point).
std::string polygonWhere(const AreaPolygon& a)
{
    return entityWhere("area polygon", std::to_string(a.number), a.p);
}

// "area polygon 3 at ...: the Area1 of its zone blocks add up to 3000 m2 of
// its 3100 m2".
std::string areasDiffer(const std::string& where, int group, double blocks, double area)
{
    return where + ": the Area" + std::to_string(group) + " of its zone blocks add up to "
           + valueText(blocks, 0) + " m2 of its " + valueText(area, 0) + " m2";
}

// The area polylines, those that are no curve in plan left out: they are
// named with what else the area layers hold unread (nameUnreadOnAreaLayers).
std::vector<cad::Entity> areaPolylines(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS1");
    set.Select(cad::kSelectAll, {{0, "LWPOLYLINE"}, {8, "SubArea"}});
    set.Select(cad::kSelectAll, {{0, "POLYLINE"}, {8, "SubArea"}});
    set.Select(cad::kSelectAll, {{0, "POLYLINE"}, {8, "Area-pline"}});
    set.Select(cad::kSelectAll, {{0, "LWPOLYLINE"}, {8, "Area-pline"}});
    std::vector<cad::Entity> polylines = set.items();
    std::erase_if(polylines, cad::notAPlanCurve);
    return polylines;
}

// What the area layers hold that "Set Area" does not read (the points and
// lines it draws on Area-pline are its own), and the density texts and zone
// blocks it cannot read, each kind logged and returned as the closing check
// of a design counts it.
std::vector<model::DrawingMistake> nameUnreadOnAreaLayers(ZoneDrawing& z)
{
    cad::LayerUse subArea{"SubArea", {"LWPOLYLINE", "POLYLINE"}, kAreaPolygonsRead};
    subArea.unusable =
        cad::notPlanCurves(subArea.types, kAreaPolygonsRead, "area polygons", kAreaPolygonAdvice);
    cad::LayerUse marked = subArea;
    marked.layer = "Area-pline";
    marked.keptTypes = {"POINT", "LINE"};
    // Of the density texts, only those it cannot use: the rest of the
    // layer is what "Region" reads and names.
    cad::LayerUse density{"DENSITY", {"TEXT"}, kDensityTextsRead};
    density.unusable = {cad::notPlanTexts({"TEXT"}, kDensityTextsRead)};
    density.unusableOnly = true;
    std::vector<model::DrawingMistake> found;
    for (const cad::LayerUse* use : {&subArea, &marked, &density})
        for (model::DrawingMistake& k : cad::logUnread(cad::unreadEntities(z.doc, *use), z.out))
            found.push_back(std::move(k));
    for (model::DrawingMistake& k : zoneBlocksUnread(z))
        found.push_back(std::move(k));
    return found;
}

void eraseOldMarks(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS3");
    set.Select(cad::kSelectAll, {{0, "POint"}, {8, "Area-pline"}});
    set.Select(cad::kSelectAll, {{0, "line"}, {8, "Area-pline"}});
    (void)eraseEach(z, set.items(), EscKey::Ignored);
}

void markVertices(ZoneDrawing& z, const std::vector<cad::Entity>& polylines)
{
    for (const cad::Entity& pl : polylines)
        for (const cad::Point& v : polylineVertices(pl))
            z.space.AddPoint({v.x, v.y, 0}).setLayer("area-pline");
}

// Items 4 to 7 of every numbered line's "SEWER" data set to 0.
void resetLines(ZoneDrawing& z, const std::vector<cad::Entity>& lines)
{
    for (cad::Entity line : lines) {
        auto sewer = line.GetXData("SEWER");
        if (!sewer)
            continue;
        if (sewer->size() <= kLastItem) {
            z.out.marker(midpoint(line), kMarkEditError.number, kMarkEditError.text, 0,
                         entityWhere("sewer line", line.Handle(), line.StartPoint())
                             + ": its SEWER data has fewer than 8 items");
            continue;
        }
        for (std::size_t i = kFirstItem; i <= kLastItem; ++i)
            (*sewer)[i].value = 0.0;
        line.SetXData(*sewer);
    }
}

AreaPolygon prepare(ZoneDrawing& z, std::size_t number, const cad::Entity& polyline)
{
    AreaPolygon a;
    a.number = number;
    a.polyline = polyline;
    a.outline = outlineOf(polylineOutline(polyline));
    a.inside = cad::geom::PolygonIndex(a.outline.vertices);
    z.acad.ZoomWindow(a.outline.high, a.outline.low);
    z.acad.ZoomScaled(0.9, 1);
    const auto& v = a.outline.vertices;
    if (!v.empty()) {
        a.ref = v[a.outline.ref];
        a.p = labelPlace(a.ref, v[a.outline.next], v[a.outline.prev], v, {}, kBlockRoom).at;
    }
    a.area = model::roundHalfEven(polyline.Area());
    return a;
}

void markOverlaps(ZoneDrawing& z, const AreaPolygon& a)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS3");
    set.SelectByPolygon(a.inside, {{0, "Point"}, {8, "area-pline"}});
    for (cad::Entity point : set.items()) {
        const std::vector<double> at = point.Coordinates();
        const cad::Point vertex{at[0], at[1], at[2]};
        z.out.marker(vertex, kMarkOverlap.number, kMarkOverlap.text, 0,
                     "a vertex of another area polygon at " + model::pointWhere(vertex)
                         + " lies inside " + polygonWhere(a));
        point.setLayer("temp");
    }
}

// The sub-densities of the single block of a polygon, as the density texts
// inside the polygon set them; texts of one group that disagree are named.
void densityTexts(ZoneDrawing& z, const AreaPolygon& a, BlockValues& v)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_den1");
    set.SelectByPolygon(a.inside, {{0, "TEXT"}, {8, "DENSITY"}});
    GroupReadings readings;
    for (const cad::Entity& text : set.items()) {
        // One out of plan is named with what the area layers hold unread.
        if (cad::outOfPlan(text))
            continue;
        const DensityText d = readDensityText(text, z.out, kSetAreaCommand, false);
        if (!givesDensity(d) || (d.key != "D1" && d.key != "D2"))
            continue;
        if (densityFaultCounted(z, text, d, d.value, kSetAreaCommand))
            continue;
        (d.key == "D1" ? v.den1s : v.den2s) = d.value;
        readings[d.key == "D1" ? 0 : 1].push_back(
            {text.TextString(), text.InsertionPoint(), false, d.value});
    }
    if (reportDisagreements(z.out, polygonWhere(a), readings))
        countMistake(z, kDisagreeingTexts, a.p);
}

// The areas and weighted densities of the polygon's zone blocks; `last` is
// where the last block lies.
ZoneShare blocksPresent(ZoneDrawing& z, const AreaPolygon& a,
                        const std::vector<cad::Entity>& blocks, cad::Point& last)
{
    ZoneShare share;
    double d1 = 0.0;
    double d2 = 0.0;
    for (const cad::Entity& block : blocks) {
        BlockValues v = readBlockValues(block, z.out, kSetAreaCommand);
        if (blocks.size() == 1)
            densityTexts(z, a, v);
        share.s1 += v.area1;
        d1 += v.den1s * v.area1;
        share.s2 += v.area2;
        d2 += v.den2s * v.area2;
        setAttribute(block, "DEN1S", model::numText(v.den1s));
        setAttribute(block, "DEN2S", model::numText(v.den2s));
        last = block.InsertionPoint();
    }
    share.w1 = share.s1 > 0 ? d1 / share.s1 : 0.0;
    share.w2 = share.s2 > 0 ? d2 / share.s2 : 0.0;
    for (const cad::Entity& block : blocks) {
        setAttribute(block, "DEN1", valueText(share.w1, 2));
        setAttribute(block, "DEN2", valueText(share.w2, 2));
    }
    return share;
}

ZoneShare newBlock(ZoneDrawing& z, const AreaPolygon& a)
{
    z.space.AddLine(a.ref, a.p).setLayer("Area-pline");
    cad::Entity block = insertAreaBlock(z, a.p);
    block.setLayer("area-block");
    if (setAttribute(block, "ZONE", "*" + std::to_string(a.number))) {
        block.setLayer("AREA-BLOCK");
        block.setColor(cad::kColorByLayer);
    }
    const std::string area = valueText(a.area, 0);
    setAttribute(block, "AREA1", area);
    setAttribute(block, "AREA2", area);
    setAttribute(block, "DEN1S", "0");
    setAttribute(block, "DEN2S", "0");
    z.out.marker(a.p, kMarkNewBlock.number, kMarkNewBlock.text, 0,
                 polygonWhere(a) + ": its zone block holds its area and density 0");
    ZoneShare share;
    share.s1 = a.area;
    share.s2 = a.area;
    return share;
}

void areaPolygon(ZoneDrawing& z, const AreaPolygon& a, const LineIndex& index,
                 std::unordered_set<std::uint32_t>& shared)
{
    markOverlaps(z, a);
    const std::vector<cad::Entity> blocks = blocksInside(z, a.inside);
    cad::Point last = a.p;
    const ZoneShare share = blocks.empty() ? newBlock(z, a) : blocksPresent(z, a, blocks, last);
    const std::string where = polygonWhere(a);
    if (std::fabs(share.s1 - a.area) > kAreaTolerance)
        z.out.marker(last, kMarkArea1.number, kMarkArea1.text, 0,
                     areasDiffer(where, 1, share.s1, a.area));
    if (std::fabs(share.s2 - a.area) > kAreaTolerance)
        z.out.marker(last, kMarkArea2.number, kMarkArea2.text, 0,
                     areasDiffer(where, 2, share.s2, a.area));
    if (share.w2 == 0)
        z.out.marker(a.p, kMarkDensity0.number, kMarkDensity0.text, 0,
                     where + ": its density 2 is 0");
    const ZoneLines lines = zoneLines(z, index, textsInside(z, a.inside, z.sewerLayer), shared);
    (void)shareOut(z, lines, share, a.p, where, EscKey::Ignored);
}

} // namespace

ZoneEnd setArea(ZoneDrawing& z)
{
    z.out.log(kSetAreaStart);
    eraseOldMarks(z);
    z.unread = nameUnreadOnAreaLayers(z);
    const std::vector<cad::Entity> polylines = areaPolylines(z);
    markVertices(z, polylines);
    (void)eraseSewerTexts(z, "TEST_SS1", EscKey::Ignored);
    const Numbering numbering = numberLines(z, EscKey::Ignored);
    if (numbering.end != ZoneEnd::Done)
        return numbering.end;
    resetLines(z, numbering.lines);
    z.doc.Layers().Add("temp");
    z.doc.Layers().Add("AREA-BLOCK").setColor(4);
    std::unordered_set<std::uint32_t> shared;
    for (std::size_t i = 0; i < polylines.size(); ++i)
        areaPolygon(z, prepare(z, i + 1, polylines[i]), numbering.index, shared);
    z.out.log(kSetAreaDone);
    z.progress.clear();
    return ZoneEnd::Done;
}

} // namespace site
