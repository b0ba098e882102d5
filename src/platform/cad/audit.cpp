#include "platform/cad/audit.h"

#include "platform/cad/record_access.h"
#include "platform/cad/xdata_tags.h"

#include <algorithm>
#include <map>
#include <set>

namespace cad {

namespace {

struct Collector {
    std::vector<Finding> out;
    std::size_t dropped = 0;
    void add(Severity s, std::string where, std::string text)
    {
        if (out.size() >= kMaxFindings) {
            ++dropped;
            return;
        }
        out.push_back(Finding{s, std::move(where), std::move(text)});
    }
};

// The references to one block name that no definition answers.
struct Inserts {
    std::string name;        // as the first reference spells it
    std::string firstHandle; // "" in a drawing without handles
    std::size_t count = 0;
};

std::string timesText(std::size_t n) { return n == 2 ? "twice" : std::to_string(n) + " times"; }

constexpr std::string_view kRepeated = "handle used ";
constexpr std::string_view kMissing = "handle missing";

// Records whose handle is the one `add` gave them, in the runs of
// Database::madeHandles: the handle counter gave each once, so when the
// runs lie apart no two of them share one. Drawings of millions of records
// are saved without sorting a handle for each.
std::vector<bool> madeApart(const Database& db)
{
    std::vector<bool> made(db.recs.size(), false);
    const auto& runs = db.madeHandles;
    for (std::size_t k = 1; k < runs.size(); ++k)
        if (runs[k - 1].handle + runs[k - 1].count > runs[k].handle)
            return made;
    for (const Database::HandleRun& run : runs)
        for (std::uint32_t k = 0; k < run.count; ++k) {
            const RecId id = run.id + k;
            made[id] = !db.recs[id].erased && db.recs[id].handle == run.handle + k;
        }
    return made;
}

// Whether a record of `made` has handle `h`.
bool madeHas(const Database& db, const std::vector<bool>& made, std::uint64_t h)
{
    const auto& runs = db.madeHandles;
    auto it = std::upper_bound(runs.begin(), runs.end(), h,
                               [](std::uint64_t x, const Database::HandleRun& r) { return x < r.handle; });
    if (it == runs.begin())
        return false;
    --it;
    if (h - it->handle >= it->count)
        return false;
    const RecId id = it->id + static_cast<RecId>(h - it->handle);
    return made[id] && db.recs[id].handle == h;
}

void checkHandles(const Database& db, Collector& c)
{
    // The other records' handles, sorted; each counts once more where a
    // made record has it too.
    const std::vector<bool> made = madeApart(db);
    const auto other = [&](RecId id) {
        return !made[id] && !db.recs[id].erased && db.recs[id].handle != 0;
    };
    std::size_t count = 0;
    for (RecId id = 1; id < db.recs.size(); ++id)
        count += other(id) ? 1 : 0;
    std::vector<std::uint64_t> hs;
    hs.reserve(count);
    for (RecId id = 1; id < db.recs.size(); ++id)
        if (other(id))
            hs.push_back(db.recs[id].handle);
    std::sort(hs.begin(), hs.end());
    for (std::size_t i = 0; i < hs.size();) {
        std::size_t j = i + 1;
        while (j < hs.size() && hs[j] == hs[i])
            ++j;
        const std::size_t uses = j - i + (madeHas(db, made, hs[i]) ? 1 : 0);
        if (uses > 1)
            c.add(Severity::Error, "handle " + dxf::formatHandle(hs[i]),
                  std::string(kRepeated) + timesText(uses));
        i = j;
    }
    // Records the program made (read ones are as their writer left them);
    // R12 table heads have no handle.
    const bool r12 = db.version() <= 1009;
    for (RecId id = 1; id < db.recs.size(); ++id) {
        const Rec& r = db.recs[id];
        if (r.tagsIn != TagsIn::File && r.tagsIn != TagsIn::FileChanged && r.handle == 0 && !r.erased && !r.transient
            && r.role != Role::Class && !(r12 && r.role == Role::TableHead))
            c.add(Severity::Error, "record " + std::string(db.tags(id, 1)[0].value()),
                  std::string(kMissing));
    }
}

std::string insertsText(const Inserts& refs)
{
    std::string text = "block referenced but not defined";
    if (refs.firstHandle.empty())
        return text + " (" + std::to_string(refs.count)
               + (refs.count == 1 ? " insert)" : " inserts)");
    if (refs.count == 1)
        return text + " (insert " + refs.firstHandle + ")";
    return text + " (insert " + refs.firstHandle + " and " + std::to_string(refs.count - 1)
           + " more)";
}

} // namespace

bool isHandleFault(const Finding& f)
{
    return f.severity == Severity::Error && (f.text.rfind(kRepeated, 0) == 0 || f.text == kMissing);
}

std::vector<Finding> audit(Database& db, bool repair)
{
    Collector c;
    if (db.hasHandles())
        checkHandles(db, c);
    std::vector<char> layerUsed(db.layerNames.size(), 0);
    std::set<std::string> apps;
    std::map<std::string, Inserts> inserts;
    for (RecId id = 1; id < db.recs.size(); ++id) {
        const Rec& r = db.recs[id];
        if (r.erased)
            continue;
        if (r.role == Role::Entity && r.layer < layerUsed.size())
            layerUsed[r.layer] = 1;
        if (r.kind == dxf::Kind::Insert && r.role == Role::Entity)
            if (const auto n = rec::raw(db, id, 2)) {
                Inserts& refs = inserts[upper(*n)];
                if (refs.count++ == 0) {
                    refs.name = db.codec->decode(*n);
                    if (r.handle != 0)
                        refs.firstHandle = dxf::formatHandle(r.handle);
                }
            }
        const auto t = db.tags(id);
        for (std::size_t i = dataEnd(t); i < t.size(); ++i)
            if (t[i].code == 1001)
                apps.insert(upper(db.codec->decode(t[i].value())));
    }
    for (std::size_t l = 1; l < layerUsed.size(); ++l) {
        if (layerUsed[l] == 0 || db.tableEntry("LAYER", db.layerNames[l]) != 0)
            continue;
        // Readers take such entities as they are; the layer is not added, so
        // that a drawing saved unchanged stays as it was read.
        c.add(Severity::Note, "layer " + db.layerNames[l], "layer used but not defined");
    }
    for (const auto& app : apps) {
        if (db.tableEntry("APPID", app) != 0)
            continue;
        if (repair && db.table("APPID") != nullptr) {
            registerApp(db, app);
            c.add(Severity::Fixed, "application " + app, "application not registered: added");
        } else {
            c.add(Severity::Note, "application " + app, "application not registered");
        }
    }
    std::set<std::string> defined;
    for (const auto& def : db.blocks)
        if (!def.erased && def.begin != 0)
            if (const auto n = rec::raw(db, def.begin, 2))
                defined.insert(upper(*n));
    for (const auto& [key, refs] : inserts)
        if (defined.count(key) == 0)
            c.add(Severity::Error, "block " + refs.name, insertsText(refs));
    if (c.dropped > 0)
        c.out.push_back(Finding{Severity::Note, "", std::to_string(c.dropped) + " more findings"});
    return c.out;
}

} // namespace cad
