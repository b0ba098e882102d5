/*
 * Adds sections, tables and table entries a drawing lacks, each at its place. ensureSection and
 * ensureTable return an existing one when found, and otherwise insert a new one ranked by a fixed
 * order. newTableEntry calls ensureTable, builds the entry's tags in the drawing's version and
 * registers the entry. It then rewrites the table head's code 70 count.
 */
#include "platform/cad/symbol_tables.h"

#include <algorithm>
#include <array>

namespace cad {

namespace {

constexpr std::array<std::string_view, 6> kSectionOrder{"HEADER", "CLASSES",  "TABLES",
                                                        "BLOCKS", "ENTITIES", "OBJECTS"};
constexpr std::array<std::string_view, 9> kTableOrder{
    "VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"};

// Rank of a name in an order; names not in it come after all.
template <std::size_t N>
std::size_t rankOf(const std::array<std::string_view, N>& order, std::string_view name)
{
    const auto it =
        std::find_if(order.begin(), order.end(), [&](auto n) { return sameName(n, name); });
    // Names not in the order get N; e.g. "TABLES" ranks 2 and an unknown section ranks 6.
    return static_cast<std::size_t>(it - order.begin());
}

} // namespace

Section& ensureSection(Database& db, std::string_view name)
{
    // An existing section must match the name exactly here, while placement compares names with
    // sameName.
    for (auto& s : db.sections)
        if (s.name == name)
            return s;
    const std::size_t rank = rankOf(kSectionOrder, name);
    // Before the first section that comes after it; the comments that open
    // the file stay first.
    auto at = std::find_if(db.sections.begin(), db.sections.end(), [&](const Section& s) {
        // Sections with empty names are passed over; an unknown name (rank N) finds no higher rank
        // and goes last.
        return !s.name.empty() && rankOf(kSectionOrder, s.name) > rank;
    });
    db.modified = true;
    return *db.sections.insert(at, Section{std::string(name), {}, {}, {}});
}

Table& ensureTable(Database& db, std::string_view name)
{
    if (Table* t = db.table(name))
        return *t;
    ensureSection(db, "TABLES");
    // Versions above 1009 get the R2000 layout of owner, handle and marker tags.
    const bool r2000 = db.version() > 1009;
    rec::TagBuilder b{db, {}, r2000};
    b.lit(0, "TABLE").str(2, std::string(name));
    // R12 table heads have no handle; later ones have it after the name.
    const std::uint64_t handle = r2000 ? db.newHandle() : 0;
    if (r2000)
        b.handle(5, handle).lit(330, "0").marker("AcDbSymbolTable");
    b.integer(70, 0);
    const RecId head = db.add(std::move(b.tags), Role::TableHead, dxf::Kind::Other, false);
    // Handle 0 marks the R12 case, so nothing is registered by handle.
    if (handle != 0) {
        db.recs[head].handle = handle;
        db.byHandle[handle] = head;
    }
    const std::size_t rank = rankOf(kTableOrder, name);
    // Unknown table names rank 9 and are appended after all the others.
    auto at = std::find_if(db.tables.begin(), db.tables.end(),
                           [&](const Table& t) { return rankOf(kTableOrder, t.name) > rank; });
    return *db.tables.insert(at, Table{std::string(name), head, {}, {}});
}

RecId newTableEntry(Database& db, std::string_view tableName, std::string_view type,
                    const std::string& name, const std::function<void(rec::TagBuilder&)>& rest)
{
    Table& t = ensureTable(db, tableName);
    const bool r2000 = db.version() > 1009;
    rec::TagBuilder b{db, {}, r2000};
    b.lit(0, type);
    if (r2000)
        b.handle(330, db.recs[t.head].handle)
            .marker("AcDbSymbolTableRecord")
            .marker(dxf::tableRecordMarker(tableName));
    b.str(2, name);
    rest(b);
    const RecId id = db.add(std::move(b.tags), Role::TableEntry, dxf::Kind::Other, db.hasHandles());
    db.addTableEntry(t, id);
    // The count is rewritten from entries.size() after each addition.
    rec::setInt(db, t.head, 70, static_cast<std::int64_t>(t.entries.size()));
    return id;
}

} // namespace cad
