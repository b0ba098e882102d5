/*
 * Implements named selection sets on an open document's session. SelectionSets keeps shared
 * SelectionData in the session's list in creation order, and every SelectionSet handle reaches it
 * through data(), which checks the document and the set first. Select and SelectByPolygon build a
 * Matcher from the filter. They gather candidates either from the spaces' entity lists (mode 5) or
 * from the session's spatial index within a bounding box, and test each candidate's pieces against
 * the window, fence or polygon. They then pass the ids to append, which adds only ids the set does
 * not hold yet, so selection order is kept.
 */
#include "platform/cad/selection.h"

#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/selection.h"
#include "platform/cad/record_access.h"
#include "platform/cad/session.h"

#include <algorithm>
#include <optional>

namespace cad {

using dxf::Kind;

namespace {

// While no flags exist and the set would hold at most this many members in all, append finds
// repeats by linear search; e.g. 10 members plus 20 new ids (30 ≤ 64) stays flag-free.
constexpr std::size_t kFewMembers = 64;

// A filter made ready for testing records.
class Matcher {
public:
    // Sorts each filter item into one of three lists by group code, upper-casing its value so
    // later comparisons ignore case; any other code throws kInvalidArgument before a single record
    // is tested.
    Matcher(Database& db, const Filter& filter) : m_db(db)
    {
        for (const FilterItem& f : filter) {
            const std::string value = upper(f.value);
            switch (f.code) {
            case 0: {
                const Kind k = dxf::kindOf(value).kind;
                // A type kindOf recognises needs only its Kind; one mapped to Kind::Other also
                // keeps its upper-cased name, because matches compares that name too.
                m_types.push_back({k, k == Kind::Other ? value : std::string()});
                break;
            }
            case 2: m_names.push_back(value); break;
            case 8: {
                const auto it = db.layerIds.find(value);
                // A layer no entity names matches nothing.
                m_layers.push_back(it == db.layerIds.end() ? kNoLayer : it->second);
                break;
            }
            default:
                throw Error(kInvalidArgument,
                            "Selection filter group code " + std::to_string(f.code)
                                + " is not supported (0 entity type, 2 block name, 8 layer)");
            }
        }
    }

    // Each list is ANDed, so a filter naming two different values for one code matches nothing;
    // e.g. layers "A" and "B" together select no records.
    bool matches(RecId id) const
    {
        const Rec& r = m_db.recs[id];
        for (const std::uint32_t layer : m_layers)
            if (r.layer != layer)
                return false;
        for (const auto& [kind, other] : m_types) {
            if (r.kind != kind)
                return false;
            if (kind == Kind::Other && upper(m_db.tags(id, 1)[0].value()) != other)
                return false;
        }
        if (!m_names.empty()) {
            // The block name is read raw, decoded through the drawing's codec, then upper-cased; a
            // record without a code 2 tag fails every name condition.
            const auto n = rec::raw(m_db, id, 2);
            if (!n)
                return false;
            const std::string name = upper(m_db.codec->decode(*n));
            for (const auto& want : m_names)
                if (name != want)
                    return false;
        }
        return true;
    }

    // The one layer the filter asks for, when it asks for one.
    std::optional<std::uint32_t> layer() const
    {
        // Only the first layer narrows the index query; matches still checks every listed layer.
        if (m_layers.empty())
            return std::nullopt;
        return m_layers.front();
    }

private:
    static constexpr std::uint32_t kNoLayer = 0xFFFFFFFFu;
    Database& m_db;
    std::vector<std::pair<Kind, std::string>> m_types;
    std::vector<std::string> m_names;
    std::vector<std::uint32_t> m_layers;
};

Document& openDoc(Document* doc)
{
    Document& d = use(doc);
    // Touching db() makes a closed document throw here, before a caller reaches its session.
    d.db(); // kDisconnected once closed
    return d;
}

std::vector<Point> pointsOf(const std::vector<double>& xyz)
{
    // An empty list gives no points; e.g. 6 values give 2 points and 7 values throw.
    if (xyz.size() % 3 != 0)
        throw Error(kInvalidArgument, "A point list holds x, y and z of each point");
    std::vector<Point> pts;
    for (std::size_t i = 0; i < xyz.size(); i += 3)
        pts.push_back(Point{xyz[i], xyz[i + 1], xyz[i + 2]});
    return pts;
}

// The candidates of the index in `window` that pass the filter and the test.
template <typename Test>
std::vector<RecId> selectIn(Session& s, const Matcher& m, const geom::Box& window, Test test)
{
    std::vector<RecId> out;
    const auto layer = m.layer();
    // With a layer condition only that layer's entries in the window are visited. The filter runs
    // before the shape test, so shapes are tested only for records that pass it.
    for (const RecId id : layer ? s.index.queryLayer(*layer, window) : s.index.query(window)) {
        if (!m.matches(id))
            continue;
        if (test(s.index.pieces(id)))
            out.push_back(id);
    }
    return out;
}

} // namespace

SelectionData& SelectionSet::data() const
{
    // Every public member passes through here: a closed document, a default-made handle
    // (kObjectNotSet) and a deleted set (kObjectErased) all throw. Handles share SelectionData, so
    // deleting through one handle stops all of them.
    openDoc(m_doc);
    if (m_data == nullptr)
        throw Error(kObjectNotSet, "The selection set was not made");
    if (m_data->deleted)
        throw Error(kObjectErased, "The selection set " + m_data->name + " was deleted");
    return *m_data;
}

std::string SelectionSet::Name() const { return data().name; }

std::int32_t SelectionSet::Count() const
{
    return static_cast<std::int32_t>(data().members.size());
}

Entity SelectionSet::Item(std::int32_t index) const
{
    const auto& m = data().members;
    if (index < 0 || static_cast<std::size_t>(index) >= m.size())
        throw Error(kInvalidArgument, "No member number " + std::to_string(index));
    return Entity(m_doc, m[static_cast<std::size_t>(index)]);
}

std::vector<Entity> SelectionSet::items() const
{
    std::vector<Entity> out;
    for (const RecId id : data().members)
        out.emplace_back(m_doc, id);
    return out;
}

void SelectionSet::append(const std::vector<std::uint32_t>& ids)
{
    // The small path is taken only while `member` is still empty; once flags exist they are used
    // from then on.
    SelectionData& d = data();
    // A small set (a window around one line) is kept free of repeats by
    // looking through it: flags over the whole drawing would cost as much as
    // the drawing for every set a command makes.
    if (d.member.empty() && d.members.size() + ids.size() <= kFewMembers) {
        for (const RecId id : ids)
            if (std::find(d.members.begin(), d.members.end(), id) == d.members.end())
                d.members.push_back(id);
        return;
    }
    const std::size_t recs = m_doc->db().recs.size();
    // Flags are grown when records were added since they were built, and every current member is
    // marked again; e.g. 50 members plus 20 ids (70 > 64) builds them here.
    if (d.member.size() < recs) {
        d.member.resize(recs, 0);
        for (const RecId id : d.members)
            d.member[id] = 1;
    }
    for (const RecId id : ids)
        if (d.member[id] == 0) {
            d.member[id] = 1;
            d.members.push_back(id);
        }
}

void SelectionSet::Select(std::int32_t mode, const Point& c1, const Point& c2, const Filter& filter)
{
    // Called first only for its checks, so a deleted or unset set throws before the filter is
    // parsed.
    data();
    Database& db = m_doc->db();
    Session& s = m_doc->session();
    const Matcher m(db, filter);
    if (mode == kSelectAll) {
        // The spaces' lists of their entities, not every record the drawing
        // ever held: a command that replaces its output run after run
        // leaves the erased records behind, and walking them all made each
        // run slower than the one before. Ascending, as the records come.
        std::vector<RecId> ids;
        for (std::uint32_t b = 0; b < db.blocks.size(); ++b) {
            // Only blocks the index counts as spaces are walked, which leaves block definitions
            // out.
            if (!s.index.isSpace(b))
                continue;
            // Erased records are dropped from the space's list before it is walked.
            db.dropErased(b);
            for (const RecId id : db.blocks[b].entities) {
                const Rec& r = db.recs[id];
                // Only top-level entities (parent 0) that are not erased and pass the filter are
                // taken.
                if (r.role == Role::Entity && r.parent() == 0 && !r.erased && m.matches(id))
                    ids.push_back(id);
            }
        }
        // Ascending ids give drawing order across all spaces before append keeps it.
        std::sort(ids.begin(), ids.end());
        append(ids);
        return;
    }
    // The Matcher is built first, so an unsupported filter code is reported before an unsupported
    // mode.
    if (mode != kSelectCrossing)
        throw Error(kInvalidArgument, "Selection mode " + std::to_string(mode)
                                          + " is not supported here (1 crossing, 5 all)");
    // An entity is taken when any one of its pieces crosses the window the two corners span.
    append(selectIn(s, m, geom::boxOf(c1, c2), [&](const std::vector<Piece>& pieces) {
        return std::any_of(pieces.begin(), pieces.end(),
                           [&](const Piece& p) { return geom::crossesWindow(p.shape, c1, c2); });
    }));
}

void SelectionSet::Select(std::int32_t mode, const Filter& filter)
{
    // Mode 5 ignores corners; mode 1 through this overload gets a window of two equal points at
    // the origin.
    Select(mode, Point{}, Point{}, filter);
}

void SelectionSet::SelectByPolygon(std::int32_t mode, const std::vector<double>& xyz,
                                   const Filter& filter)
{
    data();
    const std::vector<Point> pts = pointsOf(xyz);
    Session& s = m_doc->session();
    const Matcher m(m_doc->db(), filter);
    // The points' bounding box only narrows the index query; the fence or polygon test decides
    // membership.
    geom::Box window;
    for (const Point& p : pts)
        geom::include(window, p);
    if (mode == kSelectFence) {
        append(selectIn(s, m, window, [&](const std::vector<Piece>& pieces) {
            return std::any_of(pieces.begin(), pieces.end(),
                               [&](const Piece& p) { return geom::touchesFence(p.shape, pts); });
        }));
        return;
    }
    if (mode != kSelectWindowPolygon)
        throw Error(kInvalidArgument, "Selection mode " + std::to_string(mode)
                                          + " is not supported here (2 fence, 6 window polygon)");
    // Window polygon goes through the indexed overload, which builds the polygon's index once.
    SelectByPolygon(geom::PolygonIndex(pts), filter);
}

void SelectionSet::SelectByPolygon(const geom::PolygonIndex& polygon, const Filter& filter)
{
    data();
    Session& s = m_doc->session();
    const Matcher m(m_doc->db(), filter);
    append(selectIn(s, m, polygon.bounds(), [&](const std::vector<Piece>& pieces) {
        // Every piece must lie inside, and an entity without pieces is never selected.
        return !pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
            return geom::insidePolygon(p.shape, polygon);
        });
    }));
}

void SelectionSet::Clear()
{
    SelectionData& d = data();
    // Zeroing only the members' flags leaves the whole flag vector at zero without a full pass,
    // and its size is kept for later appends.
    if (!d.member.empty())
        for (const RecId id : d.members)
            d.member[id] = 0;
    d.members.clear();
}

void SelectionSet::Erase()
{
    SelectionData& d = data();
    // Members already erased are skipped, since Count includes them, then the set is emptied.
    for (const RecId id : d.members) {
        Entity e(m_doc, id);
        if (!e.erased())
            e.Erase();
    }
    Clear();
}

void SelectionSet::Delete()
{
    SelectionData& d = data();
    auto& sets = m_doc->session().sets;
    // The set leaves the session list, which frees its name for Add; handles still holding the
    // data then fail in data().
    sets.erase(std::remove(sets.begin(), sets.end(), m_data), sets.end());
    d.deleted = true;
}

SelectionSet SelectionSets::Add(const std::string& name)
{
    Document& doc = openDoc(m_doc);
    // Names are compared with sameName, so "A" and "a" clash.
    if (name.empty())
        throw Error(kInvalidArgument, "A selection set needs a name");
    if (exists(name))
        throw Error(kSetExists, "The selection set " + name + " exists already");
    auto d = std::make_shared<SelectionData>();
    d->name = name;
    doc.session().sets.push_back(d);
    return SelectionSet(m_doc, std::move(d));
}

SelectionSet SelectionSets::Item(const std::string& name) const
{
    // Returns the first set, in creation order, whose name matches.
    for (const auto& d : openDoc(m_doc).session().sets)
        if (sameName(d->name, name))
            return SelectionSet(m_doc, d);
    throw Error(kKeyNotFound, "Key not found: selection set " + name);
}

SelectionSet SelectionSets::Item(std::int32_t index) const
{
    const auto& sets = openDoc(m_doc).session().sets;
    if (index < 0 || static_cast<std::size_t>(index) >= sets.size())
        throw Error(kInvalidArgument, "No selection set number " + std::to_string(index));
    return SelectionSet(m_doc, sets[static_cast<std::size_t>(index)]);
}

bool SelectionSets::exists(const std::string& name) const
{
    const auto& sets = openDoc(m_doc).session().sets;
    return std::any_of(sets.begin(), sets.end(),
                       [&](const auto& d) { return sameName(d->name, name); });
}

std::int32_t SelectionSets::Count() const
{
    return static_cast<std::int32_t>(openDoc(m_doc).session().sets.size());
}

} // namespace cad
