#include "cad/unread_entities.h"

#include "cad/selection_sets.h"
#include "model/report.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace cad {

namespace {

// How the log names a kind of entity, one and several.
struct KindName {
    const char* type;
    const char* one;
    const char* several;
};
constexpr KindName kKindNames[] = {
    {"LWPOLYLINE", "polyline", "polylines"},
    {"POLYLINE", "polyline", "polylines"},
    {"LINE", "line", "lines"},
    {"ARC", "arc", "arcs"},
    {"CIRCLE", "circle", "circles"},
    {"ELLIPSE", "ellipse", "ellipses"},
    {"SPLINE", "spline", "splines"},
    {"TEXT", "text", "texts"},
    {"MTEXT", "multiline text", "multiline texts"},
    {"ATTDEF", "attribute definition", "attribute definitions"},
    {"INSERT", "block insert", "block inserts"},
    {"POINT", "point", "points"},
    {"HATCH", "hatch", "hatches"},
    {"DIMENSION", "dimension", "dimensions"},
};

// What to do with a kind a command does not read, by what it reads.
std::string advice(const std::vector<std::string>& read, const std::string& kind)
{
    const auto reads = [&](const char* type) {
        return std::find(read.begin(), read.end(), type) != read.end();
    };
    const bool curve = kind == "ARC" || kind == "ELLIPSE" || kind == "SPLINE" || kind == "CIRCLE";
    if (reads("LINE") && (kind == "LWPOLYLINE" || kind == "POLYLINE"))
        return "draw lines, or explode them";
    if (reads("LINE") && curve)
        return "draw lines in their place";
    if (reads("LWPOLYLINE") && (kind == "LINE" || curve))
        return "draw closed polylines in their place";
    if (reads("TEXT") && (kind == "MTEXT" || kind == "INSERT" || kind == "ATTDEF"))
        return "write them as single-line texts (TEXT), or explode them";
    return "move them to another layer";
}

struct Found {
    std::string name; // the kind as the log names it: "polyline"
    std::string kind; // the first one's entity type
    std::int64_t count = 0;
    std::vector<Point> places;
};

std::string kindName(const std::string& type, bool several)
{
    for (const KindName& k : kKindNames)
        if (type == k.type)
            return several ? k.several : k.one;
    std::string lower = type;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower + (several ? " entities" : " entity");
}

std::string places(const Found& f)
{
    if (f.places.empty())
        return {};
    if (f.count > static_cast<std::int64_t>(kFewPlaces))
        return " (the first at " + model::pointWhere(f.places.front()) + ")";
    std::string text = " (at ";
    for (std::size_t k = 0; k < f.places.size(); ++k)
        text += (k == 0                     ? ""
                 : k + 1 == f.places.size() ? " and "
                                            : "; ")
                + model::pointWhere(f.places[k]);
    return text + ")";
}

// Whether `names` holds `name`, compared in upper case.
bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return upper(n) == name; });
}

} // namespace

std::vector<std::string> unreadEntities(Document& doc, const LayerUse& use)
{
    SelectionSet set = freshSet(doc, "TEST_SS3");
    set.Select(kSelectAll, {{8, use.layer}});
    std::vector<Found> found;
    for (const Entity& e : set.items()) {
        const std::string type = e.EntityType();
        if (contains(use.types, type) || contains(use.keptTypes, type)
            || (type == "INSERT" && contains(use.keptBlocks, upper(e.Name()))))
            continue;
        const std::string name = kindName(type, false);
        auto it = std::find_if(found.begin(), found.end(),
                               [&](const Found& f) { return f.name == name; });
        if (it == found.end())
            it = found.insert(found.end(), Found{name, type, 0, {}});
        ++it->count;
        if (it->places.size() < kFewPlaces)
            if (const std::optional<Point> at = e.PlacePoint())
                it->places.push_back(*at);
    }
    set.Delete();
    std::vector<std::string> lines;
    for (const Found& f : found) {
        const bool several = f.count > 1;
        lines.push_back(std::to_string(f.count) + " " + kindName(f.kind, several) + " on "
                        + use.layer + (several ? " are" : " is") + " not read as " + use.as + ": "
                        + advice(use.types, f.kind) + places(f));
    }
    return lines;
}

} // namespace cad
