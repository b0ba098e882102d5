// The collection of block definitions (a BLOCKS section made for the first
// one of a drawing that has none).
#include "platform/cad/block.h"

#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/record_access.h"
#include "platform/cad/symbol_tables.h"

namespace cad {

Block Blocks::Item(const std::string& name) const
{
    Database& db = dbOf(m_doc);
    const auto b = db.blockIndex(name);
    // A negative index from blockIndex means no definition has that name.
    if (b < 0)
        throw Error(kBlockMissing, "The block " + name + " is not defined in the drawing");
    return Block(m_doc, static_cast<std::uint32_t>(b));
}

bool Blocks::exists(const std::string& name) const { return dbOf(m_doc).blockIndex(name) >= 0; }

Block Blocks::Add(const Point& origin, const std::string& name)
{
    Database& db = dbOf(m_doc);
    // A leading "*" marks the host's own blocks (paper spaces).
    if (name.empty()
        || name.find_first_of("<>/\\\":;?*|,=`", name[0] == '*' ? 1 : 0) != std::string::npos)
        throw Error(kInvalidArgument, "Invalid block name \"" + name + "\"");
    // An existing name returns its definition unchanged: no records are added and `origin` is
    // ignored.
    if (const auto b = db.blockIndex(name); b >= 0)
        return Block(m_doc, static_cast<std::uint32_t>(b));
    // Drawings above version 1009 get a BLOCK_RECORD table entry. That entry owns the BLOCK and
    // ENDBLK through group 330, and subclass markers and group 1 are added.
    const bool r2000 = db.version() > 1009;
    // Reserves three handles, one each for the record, the BLOCK and the ENDBLK.
    db.needHandles(3);
    BlockDef def;
    if (r2000) {
        Table* t = db.table("BLOCK_RECORD");
        if (t == nullptr)
            throw Error(kInvalidArgument, "The drawing has no block table");
        rec::TagBuilder r{db, {}, true};
        r.lit(0, "BLOCK_RECORD")
            .handle(330, db.recs[t->head].handle)
            .marker("AcDbSymbolTableRecord")
            .marker("AcDbBlockTableRecord")
            .str(2, name);
        def.record = db.add(std::move(r.tags), Role::TableEntry, dxf::Kind::Other, true);
        db.addTableEntry(*t, def.record);
        // The table head's group 70 is rewritten with the new entry count.
        rec::setInt(db, t->head, 70, static_cast<std::int64_t>(t->entries.size()));
    }
    // The owner handle is 0 when no table record was made.
    const std::uint64_t owner = def.record != 0 ? db.recs[def.record].handle : 0;
    rec::TagBuilder bb{db, {}, r2000};
    bb.lit(0, "BLOCK");
    if (r2000)
        bb.handle(330, owner).marker("AcDbEntity");
    bb.lit(8, "0")
        .marker("AcDbBlockBegin")
        .str(2, name)
        .integer(70, 0)
        .point(10, origin)
        .str(3, name);
    if (r2000)
        bb.lit(1, "");
    def.begin = db.add(std::move(bb.tags), Role::BlockBegin, dxf::Kind::Other, db.hasHandles());
    rec::TagBuilder be{db, {}, r2000};
    be.lit(0, "ENDBLK");
    if (r2000)
        be.handle(330, owner).marker("AcDbEntity");
    be.lit(8, "0").marker("AcDbBlockEnd");
    def.end = db.add(std::move(be.tags), Role::BlockEnd, dxf::Kind::Other, db.hasHandles());
    // The BLOCKS section is ensured before the definition is registered with addBlock.
    ensureSection(db, "BLOCKS");
    return Block(m_doc, db.addBlock(std::move(def)));
}

std::vector<Block> Blocks::items() const
{
    Database& db = dbOf(m_doc);
    std::vector<Block> out;
    for (std::uint32_t b = 0; b < db.blocks.size(); ++b)
        if (!db.blocks[b].erased && db.blocks[b].begin != 0)
            out.emplace_back(m_doc, b);
    return out;
}

} // namespace cad
