#include "site/packages.h"

#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "site/line_numbers.h"
#include "site/zone_messages.h"
#include "site/zone_polygon.h"
#include "site/zone_sides.h"

#include <unordered_map>

namespace site {

namespace {

constexpr std::size_t kPackageItems = 20; // after the application name
constexpr double kMarkerHeight = 0.01;
constexpr double kPlaceholderHeight = 1.0;
constexpr double kWindow = 0.5;
constexpr std::int32_t kNameColour = 110;
constexpr const char* kUnnamed = "*";

// The sewer lines with their markers, the package each is given ("0" until
// one names it), and the line of each marker text.
struct Assignment {
    std::vector<cad::Entity> lines;
    std::vector<cad::Entity> markers;
    std::vector<std::string> names;
    std::vector<bool> named;
    std::unordered_map<std::uint32_t, std::size_t> byMarker; // marker text record -> line
    std::unordered_map<std::uint32_t, std::size_t> byLine;   // line record -> line
};

cad::XData package(const std::string& name)
{
    cad::XData g{cad::xText(1001, "PACKAGE"), cad::xText(1000, cad::fitXText(name))};
    for (std::size_t i = 2; i <= kPackageItems; ++i)
        g.push_back(cad::xReal(1000, 0));
    return g;
}

// A marker at the middle of every sewer line.
Assignment markLines(ZoneDrawing& z)
{
    Assignment a;
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    set.Select(cad::kSelectAll, {{0, "line"}, {8, z.sewerLayer}});
    a.lines = set.items();
    a.names.assign(a.lines.size(), "0");
    a.named.assign(a.lines.size(), false);
    const auto n = static_cast<long long>(a.lines.size());
    for (long long k = 0; k < n; ++k) {
        const cad::Entity& line = a.lines[static_cast<std::size_t>(k)];
        cad::Entity marker = z.space.AddText("Pack", midpoint(line), kMarkerHeight);
        marker.setLayer(z.sewerLayer);
        a.byMarker.emplace(marker.id(), static_cast<std::size_t>(k));
        a.markers.push_back(marker);
        a.byLine.emplace(line.id(), static_cast<std::size_t>(k));
        z.progress.show(k + 1, n);
    }
    return a;
}

// The package polylines, those that are no curve in plan left out: they
// are named with what else the layer holds unread (setPackage).
std::vector<cad::Entity> packagePolylines(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS1");
    set.Select(cad::kSelectAll, {{0, "LWPOLYLINE"}, {8, "Package"}});
    set.Select(cad::kSelectAll, {{0, "POLYLINE"}, {8, "Package"}});
    std::vector<cad::Entity> polylines = set.items();
    std::erase_if(polylines, cad::notAPlanCurve);
    return polylines;
}

// The package's name from the name texts inside; "*" when none names it.
// The placeholder stands by the leftmost of the polyline's own vertices
// (`drawn`), a quarter of the way to the middle of it and its neighbours.
std::string packageName(ZoneDrawing& z, const PolylineOutline& drawn,
                        const cad::geom::PolygonIndex& inside)
{
    const std::vector<cad::Entity> texts = textsInside(z, inside, "PacKage");
    if (texts.empty()) {
        const auto& v = drawn.vertices;
        cad::Entity placeholder = z.space.AddText(
            "Pack=*", labelPoint(v[drawn.ref], v[drawn.next], v[drawn.prev]), kPlaceholderHeight);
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
std::vector<std::size_t> linesAt(ZoneDrawing& z, const Assignment& a, const cad::Entity& text)
{
    if (const auto it = a.byMarker.find(text.id()); it != a.byMarker.end())
        return {it->second};
    const cad::Point q = text.InsertionPoint();
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    set.Select(cad::kSelectCrossing, {q.x + kWindow, q.y + kWindow, q.z},
               {q.x - kWindow, q.y - kWindow, q.z}, {{0, "Line"}, {8, z.sewerLayer}});
    std::vector<std::size_t> lines;
    for (const cad::Entity& line : set.items())
        if (const auto it = a.byLine.find(line.id()); it != a.byLine.end())
            lines.push_back(it->second);
    set.Delete();
    return lines;
}

// One package polygon, its arcs and bulged spans followed as the zones'
// are (polylineOutline), so that a line's middle in a lobe of the outline
// lies in the package and one in a bite of it does not; false when Esc
// stopped it.
bool namePackage(ZoneDrawing& z, Assignment& a, const cad::Entity& polyline, long long k,
                 long long n)
{
    const PolylineOutline o = outlineOf(polylineOutline(polyline));
    if (o.vertices.empty())
        return true;
    const cad::geom::PolygonIndex inside(o.vertices);
    z.acad.ZoomWindow(o.high, o.low);
    z.acad.ZoomScaled(0.9, 1);
    if (z.progress.step(k, n))
        return false;
    const std::string name = packageName(z, outlineOf(polylineVertices(polyline)), inside);
    z.progress.begin();
    z.out.status(setPackageStatus(name));
    const std::vector<cad::Entity> texts = textsInside(z, inside, z.sewerLayer);
    const auto m = static_cast<long long>(texts.size());
    for (long long c = 1; c <= m; ++c) {
        cad::Entity text = texts[static_cast<std::size_t>(c - 1)];
        if (!cad::sameName(text.Layer(), z.sewerLayer) || text.ObjectName() != "AcDbText")
            continue;
        if (!a.byMarker.contains(text.id()))
            text.setTextString(name);
        for (const std::size_t line : linesAt(z, a, text)) {
            a.names[line] = name;
            a.named[line] = true;
            if (z.progress.step(c, m))
                return false;
        }
    }
    return true;
}

// Every sewer line's "PACKAGE" data written afresh with its package, its
// marker renamed to it; marker 210 at the start of each line named "*".
void writePackages(ZoneDrawing& z, const Assignment& a)
{
    const auto n = static_cast<long long>(a.lines.size());
    for (long long k = 0; k < n; ++k) {
        cad::Entity line = a.lines[static_cast<std::size_t>(k)];
        const std::string& name = a.names[static_cast<std::size_t>(k)];
        line.SetXData(package(name));
        if (a.named[static_cast<std::size_t>(k)]) {
            cad::Entity marker = a.markers[static_cast<std::size_t>(k)];
            marker.setTextString(name);
        }
        if (name == kUnnamed)
            z.out.marker(line.StartPoint(), kMarkNoPackage.number, kMarkNoPackage.text, 0,
                         model::sewerLineWhere(line, k + 1));
        z.progress.show(k + 1, n);
    }
}

void cleanUp(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    set.Select(cad::kSelectAll, {{0, "line"}, {8, "temp"}});
    set.Select(cad::kSelectAll, {{0, "text"}, {8, z.sewerLayer}});
    (void)eraseEach(z, set.items(), EscKey::Ignored);
}

} // namespace

ZoneEnd setPackage(ZoneDrawing& z)
{
    (void)eraseSewerTexts(z, "TEST_SSET2", EscKey::Ignored);
    Assignment a = markLines(z);
    z.doc.Layers().Add("TEMP");
    // Packages choose what a design takes, not how: what is left unread on
    // their layer is named only.
    cad::LayerUse use{"Package", {"LWPOLYLINE", "POLYLINE", "TEXT"}, kPackagesRead};
    use.unusable =
        cad::notPlanCurves({"LWPOLYLINE", "POLYLINE"}, kPackagesRead, "packages", kPackageAdvice);
    use.unusable.push_back(cad::notPlanTexts({"TEXT"}, kPackagesRead));
    (void)cad::logUnread(cad::unreadEntities(z.doc, use), z.out);
    const std::vector<cad::Entity> polylines = packagePolylines(z);
    const auto n = static_cast<long long>(polylines.size());
    for (long long k = 1; k <= n; ++k)
        if (!namePackage(z, a, polylines[static_cast<std::size_t>(k - 1)], k, n)) {
            model::reportCancel(z.out, z.progress, false);
            return ZoneEnd::Cancelled;
        }
    writePackages(z, a);
    cleanUp(z);
    z.out.log(kSetPackageDone);
    z.progress.clear();
    return ZoneEnd::Done;
}

} // namespace site
