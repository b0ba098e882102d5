#include "site/packages.h"

#include "cad/selection_sets.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "site/line_numbers.h"
#include "site/zone_messages.h"
#include "site/zone_polygon.h"

#include <unordered_map>

namespace site {

namespace {

constexpr std::size_t kPackageItems = 20; // after the application name
constexpr double kMarkerHeight = 0.01;
constexpr double kPlaceholderHeight = 1.0;
constexpr double kWindow = 0.5;
constexpr std::int32_t kNameColour = 110;
constexpr const char* kUnnamed = "*";

// The line of each marker text, by the text's record.
using Markers = std::unordered_map<std::uint32_t, cad::Entity>;

cad::XData freshPackage()
{
    cad::XData g{cad::xText(1001, "PACKAGE"), cad::xText(1000, "0")};
    for (std::size_t i = 2; i <= kPackageItems; ++i)
        g.push_back(cad::xReal(1000, 0));
    return g;
}

std::vector<cad::Entity> sewerLines(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    set.Select(cad::kSelectAll, {{0, "line"}, {8, z.sewerLayer}});
    return set.items();
}

// Fresh "PACKAGE" data and a marker on every sewer line.
Markers markLines(ZoneDrawing& z)
{
    Markers markers;
    const cad::XData fresh = freshPackage();
    const std::vector<cad::Entity> lines = sewerLines(z);
    const auto n = static_cast<long long>(lines.size());
    for (long long k = 1; k <= n; ++k) {
        cad::Entity line = lines[static_cast<std::size_t>(k - 1)];
        line.SetXData(fresh);
        cad::Entity marker = z.space.AddText("Pack", midpoint(line), kMarkerHeight);
        marker.setLayer(z.sewerLayer);
        markers.emplace(marker.id(), line);
        z.progress.show(k, n);
    }
    return markers;
}

std::vector<cad::Entity> packagePolylines(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS1");
    set.Select(cad::kSelectAll, {{0, "LWPOLYLINE"}, {8, "Package"}});
    set.Select(cad::kSelectAll, {{0, "POLYLINE"}, {8, "Package"}});
    return set.items();
}

std::vector<cad::Entity> textsInside(ZoneDrawing& z, const std::vector<double>& polygon,
                                     const std::string& layer)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "reg_sset4");
    set.SelectByPolygon(cad::kSelectWindowPolygon, polygon, {{0, "TEXT"}, {8, layer}});
    return set.items();
}

// The package's name from the name texts inside; "*" when none names it.
std::string packageName(ZoneDrawing& z, const PolylineOutline& o, const std::vector<double>& xyz)
{
    const std::vector<cad::Entity> texts = textsInside(z, xyz, "PacKage");
    if (texts.empty()) {
        const auto& v = o.vertices;
        cad::Entity placeholder = z.space.AddText(
            "Pack=*", labelPoint(v[o.ref], v[o.next], v[o.prev]), kPlaceholderHeight);
        placeholder.setLayer("package");
        return kUnnamed;
    }
    for (cad::Entity text : texts) {
        const std::string s = text.TextString();
        if (cad::upper(text.Layer()) == "PACKAGE" && text.ObjectName() == "AcDbText"
            && cad::upper(s.substr(0, 5)) == "PACK=") {
            text.setColor(kNameColour);
            return s.substr(s.find('=') + 1);
        }
    }
    return kUnnamed;
}

// The lines a marker names: its own line; only for a text that is no
// marker, the sewer lines crossing the square 0.5 around it.
std::vector<cad::Entity> linesAt(ZoneDrawing& z, const Markers& markers, const cad::Entity& text)
{
    if (const auto it = markers.find(text.id()); it != markers.end())
        return {it->second};
    const cad::Point q = text.InsertionPoint();
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    set.Select(cad::kSelectCrossing, {q.x + kWindow, q.y + kWindow, q.z},
               {q.x - kWindow, q.y - kWindow, q.z}, {{0, "Line"}, {8, z.sewerLayer}});
    std::vector<cad::Entity> lines = set.items();
    set.Delete();
    return lines;
}

void nameLine(cad::Entity line, const std::string& name)
{
    auto group = line.GetXData("PACKAGE");
    if (!group || group->size() < 2)
        group = freshPackage();
    (*group)[1].value = name;
    line.SetXData(*group);
}

// One package polygon; false when Esc stopped it.
bool package(ZoneDrawing& z, const Markers& markers, const cad::Entity& polyline, long long k,
             long long n)
{
    const PolylineOutline o = outlineOf(polylineVertices(polyline));
    if (o.vertices.empty())
        return true;
    const std::vector<double> xyz = flatXyz(o.vertices);
    z.acad.ZoomWindow(o.high, o.low);
    z.acad.ZoomScaled(0.9, 1);
    if (z.progress.step(k, n))
        return false;
    const std::string name = packageName(z, o, xyz);
    z.progress.begin();
    z.out.status(setPackageStatus(name));
    const std::vector<cad::Entity> texts = textsInside(z, xyz, z.sewerLayer);
    const auto m = static_cast<long long>(texts.size());
    for (long long c = 1; c <= m; ++c) {
        cad::Entity text = texts[static_cast<std::size_t>(c - 1)];
        if (!cad::sameName(text.Layer(), z.sewerLayer) || text.ObjectName() != "AcDbText")
            continue;
        text.setTextString(name);
        for (const cad::Entity& line : linesAt(z, markers, text)) {
            nameLine(line, name);
            if (z.progress.step(c, m))
                return false;
        }
    }
    return true;
}

void markUnnamed(ZoneDrawing& z)
{
    for (const cad::Entity& line : sewerLines(z)) {
        const auto group = line.GetXData("PACKAGE");
        if (group && group->size() > 1 && (*group)[1].text() == kUnnamed)
            z.out.marker(line.StartPoint(), kMarkNoPackage.number, kMarkNoPackage.text);
    }
}

void cleanUp(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    set.Select(cad::kSelectAll, {{0, "line"}, {8, "temp"}});
    set.Select(cad::kSelectAll, {{0, "text"}, {8, z.sewerLayer}});
    (void)eraseEach(z, set, EscKey::Ignored);
}

} // namespace

ZoneEnd setPackage(ZoneDrawing& z)
{
    (void)eraseSewerTexts(z, "TEST_SSET2", EscKey::Ignored);
    const Markers markers = markLines(z);
    z.doc.Layers().Add("TEMP");
    const std::vector<cad::Entity> polylines = packagePolylines(z);
    const auto n = static_cast<long long>(polylines.size());
    for (long long k = 1; k <= n; ++k)
        if (!package(z, markers, polylines[static_cast<std::size_t>(k - 1)], k, n)) {
            model::reportCancel(z.out, z.progress, false);
            return ZoneEnd::Cancelled;
        }
    markUnnamed(z);
    cleanUp(z);
    z.out.log(kSetPackageDone);
    z.progress.clear();
    return ZoneEnd::Done;
}

} // namespace site
