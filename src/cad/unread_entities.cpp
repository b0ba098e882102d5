#include "cad/unread_entities.h"

#include "cad/selection_sets.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <cctype>
#include <iterator>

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

// Whether `names` holds `name`, compared in upper case.
bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return upper(n) == name; });
}

// What to do with a kind a command does not read, by what it reads.
std::string advice(const LayerUse& use, const std::string& kind)
{
    for (const auto& [type, what] : use.advice)
        if (upper(type) == kind)
            return what;
    const auto reads = [&](const char* type) { return contains(use.types, type); };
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

// A kind met: its entity type, what of it is not used (none: the type is
// not read at all), and the entities of that kind found. Entities of one
// name ("polyline on AREA") that are not used for different reasons (a mesh,
// a curve out of plan) are kinds of their own, each with its advice.
struct Met {
    std::string type;
    const Unusable* unusable = nullptr;
    Tally found;
};

// What of `use` says that `e`, of a type read, cannot be used; null when it
// can.
const Unusable* unusableAs(const LayerUse& use, const Entity& e, const std::string& type)
{
    for (const Unusable& u : use.unusable)
        if (contains(u.types, type) && u.unusable(e))
            return &u;
    return nullptr;
}

// Whether insert `e` is of a block a command reads wherever it stands.
bool readAnywhere(const Entity& e)
{
    const std::string name = upper(e.Name());
    return std::any_of(std::begin(kBlocksReadAnywhere), std::end(kBlocksReadAnywhere),
                       [&](const char* b) { return name == b; });
}

bool isMesh(const Entity& e) { return e.EntityType() == "POLYLINE" && e.Mesh(); }

// A kind's findings as a command logs them and a closing check counts them:
// "4 polylines on SEWER are not read as sewer lines: draw lines, or explode
// them (the first at x,y)".
Unread unread(const Tallied& t, const std::string& as, const std::string& what)
{
    const std::string places = placesText(t);
    return {t,
            countText(t) + (t.count > 1 ? " are" : " is") + " not read as " + as + ": " + what
                + places,
            countText(t) + " not read as " + as + places};
}

} // namespace

bool notAPlanCurve(const Entity& e) { return isMesh(e) || outOfPlan(e); }

std::vector<Unusable> notPlanCurves(const std::vector<std::string>& types, const std::string& as,
                                    const std::string& what, const std::string& drawWith)
{
    std::vector<Unusable> out;
    if (contains(types, "POLYLINE"))
        out.push_back(
            {{"POLYLINE"}, isMesh, as, "it is a mesh, a surface, not a curve; " + drawWith});
    out.push_back({types, outOfPlan, as,
                   "drawn in another plane than the drawing's; draw " + what + " in plan"});
    return out;
}

Unusable notPlanTexts(const std::vector<std::string>& types, const std::string& as)
{
    return {types, outOfPlan, as,
            "written in another plane than the drawing's; write them in plan"};
}

std::vector<Unread> unreadEntities(Document& doc, const LayerUse& use)
{
    SelectionSet set = freshSet(doc, "TEST_SS3");
    set.Select(kSelectAll, {{8, use.layer}});
    std::vector<Met> met;
    for (const Entity& e : set.items()) {
        const std::string type = e.EntityType();
        const Unusable* unusable = unusableAs(use, e, type);
        if (unusable == nullptr
            && (use.unusableOnly || contains(use.types, type) || contains(use.keptTypes, type)
                || (type == "INSERT" && readAnywhere(e))))
            continue;
        const std::string on = " on " + use.layer;
        const std::string one = kindName(type, false) + on;
        auto m = std::find_if(met.begin(), met.end(), [&](const Met& k) {
            return k.unusable == unusable && k.found.kinds().front().one == one;
        });
        if (m == met.end())
            m = met.insert(met.end(), Met{type, unusable, {}});
        // A text is named with what it says.
        m->found.add(one, kindName(type, true) + on, placeOf(e, type == "TEXT"));
    }
    set.Delete();
    std::vector<Unread> out;
    for (const Met& m : met) {
        const Tallied& t = m.found.kinds().front();
        out.push_back(unread(t, m.unusable != nullptr ? m.unusable->as : use.as,
                             m.unusable != nullptr ? m.unusable->advice : advice(use, m.type)));
    }
    return out;
}

std::vector<Unread> unreadInserts(std::vector<Entity>& inserts, const std::string& block,
                                  const std::string& as)
{
    Tally found;
    std::erase_if(inserts, [&](const Entity& e) {
        if (!outOfPlan(e))
            return false;
        found.add(block + " insert", block + " inserts", placeOf(e));
        return true;
    });
    if (found.kinds().empty())
        return {};
    return {unread(found.kinds().front(), as,
                   "inserted in another plane than the drawing's; insert them in plan")};
}

std::vector<model::DrawingMistake> logUnread(std::vector<Unread> found, model::Sink& out)
{
    std::vector<model::DrawingMistake> kinds;
    for (Unread& u : found) {
        kinds.push_back({{}, nullptr, u.found.count, std::move(u.counted)});
        out.log(std::move(u.log));
    }
    return kinds;
}

} // namespace cad
