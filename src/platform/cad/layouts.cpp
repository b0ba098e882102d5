// Layouts: model space and the paper-space layouts with their blocks.
#include "platform/cad/document.h"

#include "platform/cad/database.h"
#include "platform/cad/entity_factory.h"
#include "platform/cad/errors.h"
#include "platform/cad/objects.h"
#include "platform/cad/record_access.h"

#include <algorithm>

namespace cad {

namespace {

// Layout fields are read from the AcDbLayout part, so codes 1 and 70 that Add also writes in the
// plot-settings part before it are not picked up from there.
constexpr rec::Where kLayout{"AcDbLayout", 1};

// Returns 0 when the drawing has no root dictionary or the root has no ACAD_LAYOUT entry.
RecId layoutDictionary(Database& db)
{
    const RecId root = rootDictionary(db);
    return root == 0 ? 0 : dictLookup(db, root, "ACAD_LAYOUT");
}

// Keeps the entries whose target is a LAYOUT and orders them by their code 71 value, with a
// missing value counting as 0. The stable sort keeps dictionary order among equal values.
std::vector<RecId> layoutRecs(Database& db)
{
    std::vector<RecId> out;
    const RecId d = layoutDictionary(db);
    if (d == 0)
        return out;
    for (const auto& e : dictEntries(db, d))
        if (isType(db, e.target, "LAYOUT"))
            out.push_back(e.target);
    std::stable_sort(out.begin(), out.end(), [&](RecId a, RecId b) {
        return rec::integer(db, a, 71, 0, kLayout) < rec::integer(db, b, 71, 0, kLayout);
    });
    return out;
}

// For example, paperName(2) is "*Paper_Space2".
std::string paperName(std::size_t n) { return "*Paper_Space" + std::to_string(n); }

// Block names swap when the active paper layout changes: the active one is
// always "*Paper_Space".
void renameBlock(Database& db, std::uint32_t b, const std::string& name)
{
    BlockDef& def = db.blocks[b];
    rec::setText(db, def.begin, 2, name);
    // Code 3 is rewritten only when the begin record already has one, so no new tag is added.
    if (rec::raw(db, def.begin, 3))
        rec::setText(db, def.begin, 3, name);
    if (def.record != 0)
        rec::setText(db, def.record, 2, name);
}

} // namespace

std::string Layout::Name() const { return rec::text(dbOf(m_doc), m_rec, 1, kLayout); }

// Follows the layout's 330 handle to a block record, then scans the blocks for the one that uses
// that record. A missing or unresolved handle gives `br` 0, which matches no block and throws.
Block Layout::block() const
{
    Database& db = dbOf(m_doc);
    const auto h = rec::raw(db, m_rec, 330, kLayout);
    const RecId br = h ? db.byHandleOf(dxf::toHandle(*h).value_or(0)) : 0;
    for (std::uint32_t b = 0; b < db.blocks.size(); ++b)
        if (br != 0 && db.blocks[b].record == br)
            return Block(m_doc, b);
    throw Error(kKeyNotFound, "The layout " + Name() + " has no block");
}

// Throws, like block(), when the layout's block cannot be found.
bool Layout::isModel() const { return block().index() == dbOf(m_doc).modelBlock; }

Layout Layouts::Item(const std::string& name) const
{
    Database& db = dbOf(m_doc);
    for (RecId r : layoutRecs(db))
        if (sameName(rec::text(db, r, 1, kLayout), name))
            return Layout(m_doc, r);
    throw Error(kKeyNotFound, "Key not found: layout " + name);
}

// Rebuilds and sorts the whole list on each call.
std::int32_t Layouts::Count() const
{
    return static_cast<std::int32_t>(layoutRecs(dbOf(m_doc)).size());
}

std::vector<Layout> Layouts::items() const
{
    Database& db = dbOf(m_doc);
    std::vector<Layout> out;
    for (RecId r : layoutRecs(db))
        out.emplace_back(m_doc, r);
    return out;
}

// A name that is already used returns that layout and creates nothing. A new layout gets a code 71
// value one past the largest existing one. It also gets a new block named with the first unused
// paperName. The layout's 330 and the block record's 340 point at each other.
Layout Layouts::Add(const std::string& name)
{
    Database& db = dbOf(m_doc);
    if (name.empty() || name.size() > 255)
        throw Error(kInvalidArgument, "Invalid layout name");
    ensureR2000(db);
    const auto existing = layoutRecs(db);
    for (RecId r : existing)
        if (sameName(rec::text(db, r, 1, kLayout), name))
            return Layout(m_doc, r);
    db.needHandles(4); // block record, begin and end, layout
    std::int64_t order = 0;
    for (RecId r : existing)
        order = std::max(order, rec::integer(db, r, 71, 0, kLayout));
    // For example, when *Paper_Space0 and *Paper_Space1 exist, n becomes 2.
    std::size_t n = 0;
    while (m_doc->Blocks().exists(paperName(n)))
        ++n;
    const Block blk = m_doc->Blocks().Add(Point{}, paperName(n));
    BlockDef& def = db.blocks[blk.index()];
    // Paper-space block begin and end carry the paper-space flag.
    for (RecId r : {def.begin, def.end}) {
        // The flag tag goes right after the first AcDbEntity marker. A record with no such marker
        // is left unchanged.
        auto& t = db.edit(r);
        for (std::size_t i = 1; i < t.size(); ++i)
            if (t[i].code == 100 && t[i].value() == "AcDbEntity") {
                t.insert(t.begin() + static_cast<std::ptrdiff_t>(i + 1), dxf::Tag{"1", 67});
                break;
            }
    }
    rec::TagBuilder b{db, {}, true};
    b.marker("AcDbPlotSettings").lit(1, "").lit(2, "none_device").lit(4, "").lit(6, "");
    for (int c : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141})
        b.real(c, 0.0);
    b.real(142, 1.0)
        .real(143, 1.0)
        .integer(70, 688)
        .integer(72, 0)
        .integer(73, 0)
        .integer(74, 5)
        .lit(7, "")
        .integer(75, 16)
        .real(147, 1.0)
        .real(148, 0.0)
        .real(149, 0.0);
    b.marker("AcDbLayout")
        .str(1, name)
        .integer(70, 1)
        .integer(71, order + 1)
        .point2(10, 0.0, 0.0)
        .point2(11, 420.0, 297.0)
        .point(12, Point{})
        .point(14, Point{})
        .point(15, Point{})
        .real(146, 0.0)
        .point(13, Point{})
        .point(16, Point{1.0, 0.0, 0.0})
        .point(17, Point{0.0, 1.0, 0.0})
        .integer(76, 0)
        .handle(330, db.recs[def.record].handle);
    const RecId lay = addOwnedObject(db, layoutDictionary(db), name, "LAYOUT", std::move(b.tags));
    rec::setRaw(db, def.record, 340, dxf::formatHandle(db.recs[lay].handle));
    m_doc->spacesChanged();
    return Layout(m_doc, lay);
}

// A missing, empty or unreadable $TILEMODE counts as model space. A value of 0 picks the layout
// whose block is `paperBlock`. Otherwise the layout on the model block is picked.
Layout Document::ActiveLayout()
{
    Database& data = db();
    const auto tm = data.headerVar("$TILEMODE");
    const bool model =
        tm == nullptr || tm->tags.empty() || dxf::toInt(tm->tags[0].value()).value_or(1) != 0;
    if (Layouts().Count() == 0)
        ensureR2000(data);
    for (const Layout& l : Layouts().items()) {
        const auto b = l.block().index();
        if ((model && b == data.modelBlock) || (!model && b == data.paperBlock))
            return l;
    }
    throw Error(kKeyNotFound, "The drawing has no active layout");
}

// Choosing the model layout only sets $TILEMODE to 1. Choosing a different paper layout swaps
// block names so that the active one is always "*Paper_Space". spacesChanged is called only when
// the shown space or paper block actually changes.
void Document::setActiveLayout(const Layout& layout)
{
    Database& data = db();
    const auto b = layout.block().index();
    const std::int32_t space = ActiveSpace();
    if (b == data.modelBlock) {
        data.setHeader("$TILEMODE", 70, "1");
        if (space != 1)
            spacesChanged();
        return;
    }
    const bool other = b != data.paperBlock;
    if (other) {
        // The name must be read before the renames, which change it. For example, activating
        // *Paper_Space1 gives the previous active block the name *Paper_Space1.
        const std::string inactive = layout.block().Name();
        renameBlock(data, data.paperBlock, inactive);
        renameBlock(data, b, "*Paper_Space");
        data.paperBlock = b;
    }
    data.setHeader("$TILEMODE", 70, "0");
    if (other || space != 0)
        spacesChanged();
}

} // namespace cad
