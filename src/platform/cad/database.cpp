/*
 * Keeps every record's tags in one of four places (the file as read, the same file tags with
 * values rewritten where they stand, the packed arena, or a list of the record's own in ownTags),
 * and tags and dataTags read them from whichever one the record names. setTags tries the file,
 * then the arena, and only then moves the record to an own list; edit always moves it there. Every
 * change path ends in changed, which marks the database modified, gives the record's container a
 * new serial, makes the name indexes stale for table entries and block begins, and tells observers
 * of entities. add packs new records and notes their handles in runs so byHandleOf finds them
 * without a map entry. Table entries and blocks are found through hash maps made again only when
 * namesSerial moves on.
 */
#include "platform/cad/database.h"

#include "platform/cad/errors.h"
#include "platform/cad/symbol_tables.h"
#include "platform/unicode/utf8.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace cad {

namespace {

// A place in Database::ownTags for a record's own list: one an erased record
// left, else a new one.
std::uint32_t ownPlace(Database& db)
{
    // A place freed by erase is taken first, so ownTags does not grow while a command keeps
    // replacing records it erased.
    if (!db.freeOwnTags.empty()) {
        const std::uint32_t place = db.freeOwnTags.back();
        db.freeOwnTags.pop_back();
        return place;
    }
    db.ownTags.push_back({});
    return static_cast<std::uint32_t>(db.ownTags.size() - 1);
}

} // namespace

Database::Database() : codec(std::make_unique<dxf::TextCodec>(false, "ANSI_1252")) {}

namespace {

// The handles a packed list of the record may name: its own, and its
// owner's (an attribute's or vertex's insert or polyline, an entity's
// block record).
RecordHandles handlesOf(const Database& db, const Rec& r)
{
    // The owner handle stays 0 when the record has no parent and its container has no BLOCK_RECORD
    // entry; a parent wins over the block record.
    RecordHandles h{r.handle, 0};
    if (r.parent() != 0)
        h.owner = db.recs[r.parent()].handle;
    else if (r.role == Role::Entity && r.block < db.blocks.size()
             && db.blocks[r.block].record != 0)
        h.owner = db.recs[db.blocks[r.block].record].handle;
    return h;
}

} // namespace

// File tags are a view into fileTags capped at `most`; an arena record is unpacked through TagList
// with the handles its packed list may name; an own list is a view of its first `most` tags (most
// = 1 gives the type tag alone).
TagList Database::tags(RecId id, std::size_t most) const
{
    const Rec& r = recs[id];
    switch (r.tagsIn) {
    case TagsIn::File:
    case TagsIn::FileChanged:
        return TagList(
            std::span<const dxf::Tag>(fileTags.data() + r.first, std::min<std::size_t>(r.count, most)));
    case TagsIn::Arena: return TagList(madeTags, r.first, handlesOf(*this, r), most);
    case TagsIn::OwnList: break;
    }
    return TagList(std::span<const dxf::Tag>(ownTags[r.first]).first(
        std::min(ownTags[r.first].size(), most)));
}

// Only arena records are cut short, at madeTags.dataCount, so their extended data is never
// unpacked; every other record returns all its tags.
TagList Database::dataTags(RecId id) const
{
    const Rec& r = recs[id];
    if (r.tagsIn == TagsIn::Arena)
        return TagList(madeTags, r.first, handlesOf(*this, r), madeTags.dataCount(r.first));
    return tags(id);
}

// A range starts where the tag before it ends (value, then its tail), or at textStart when it
// starts at tag 0, and runs to the end of its last tag's tail. For example, {3, 5} spans from the
// end of tag 2 through the tail of tag 4.
std::string_view Database::bytes(dxf::TagRange range) const
{
    if (range.empty())
        return {};
    auto endOf = [&](std::uint32_t k) {
        const dxf::Tag& t = fileTags[k];
        // Offset of the value in `text`, plus the value's length, plus the bytes that follow it up
        // to the next tag.
        return static_cast<std::size_t>(t.value().data() - text.data()) + t.value().size() + t.tail();
    };
    const std::size_t from = range.from == 0 ? textStart : endOf(range.from - 1);
    return std::string_view(text).substr(from, endOf(range.to - 1) - from);
}

namespace {

// Writes `t` over the tags of a record read when they differ in values
// only and keep the last one as read (its end is where the bytes of the
// next record begin); false, nothing done, otherwise.
bool changeInFile(Database& db, RecId id, std::span<const dxf::Tag> t)
{
    Rec& r = db.recs[id];
    // Only a read record with the same number of tags qualifies; the codes must also match one by
    // one below.
    if ((r.tagsIn != TagsIn::File && r.tagsIn != TagsIn::FileChanged) || t.size() != r.count
        || t.empty())
        return false;
    const std::span<dxf::Tag> now(db.fileTags.data() + r.first, r.count);
    const dxf::Tag& last = now.back();
    // The last tag must view the very same bytes, not equal text: bytes() finds where the next
    // record begins from that pointer.
    if (t.back().value().data() != last.value().data()
        || t.back().value().size() != last.value().size())
        return false;
    for (std::size_t k = 0; k < t.size(); ++k)
        if (t[k].code != now[k].code)
            return false;
    // The last tag is left as it stands; the others now may view pool texts, which erase gives
    // back for FileChanged records.
    std::copy(t.begin(), t.end() - 1, now.begin());
    r.tagsIn = TagsIn::FileChanged;
    return true;
}

// Packs `t` into the arena for a record packed there, in its place when it
// fits (a colour or a rotation set on a record just made), else in another,
// the old one given back; false, nothing done, for a record elsewhere or a
// list the arena does not keep. The texts `t` held alone go back to the
// pool: the arena keeps its own.
bool changeInArena(Database& db, RecId id, std::span<const dxf::Tag> t)
{
    Rec& r = db.recs[id];
    if (r.tagsIn != TagsIn::Arena || t.empty())
        return false;
    // The old place is passed so the arena can reuse it; nullopt means the arena does not keep
    // this list and the caller falls back to an own list.
    const auto place = db.madeTags.pack(t, handlesOf(db, r), {r.first, r.count});
    if (!place)
        return false;
    r.first = place->at;
    r.count = place->size;
    // The arena copies the values, so texts the tags owned alone are no longer needed.
    db.giveBack(t);
    return true;
}

// Gives a record `t` as its list of its own, its place in the arena given
// back. Values of a packed record's tags lie in that place or in its list
// unpacked: they are stored again first.
void ownList(Database& db, RecId id, std::vector<dxf::Tag> t)
{
    Rec& r = db.recs[id];
    if (r.tagsIn != TagsIn::OwnList) {
        if (r.tagsIn == TagsIn::Arena) {
            // Values that view the arena slot would dangle once it is given back, so each one not
            // owned is stored in the pool before the slot is released.
            for (dxf::Tag& x : t)
                if (!x.ownText())
                    x = db.storedTag(x.code, x.value());
            db.madeTags.giveBack({r.first, r.count});
        }
        r.first = ownPlace(db);
        // For an own list the size comes from the vector; count stays 0.
        r.count = 0;
        r.tagsIn = TagsIn::OwnList;
    }
    db.ownTags[r.first] = std::move(t);
}

void changed(Database& db, RecId id, Change kind)
{
    Rec& r = db.recs[id];
    db.modified = true;
    db.touch(id);
    // A renamed table entry or block makes tableEntry and blockIndex build their maps again on the
    // next lookup.
    if (r.role == Role::TableEntry || r.role == Role::BlockBegin)
        ++db.namesSerial;
    if (r.role == Role::Entity)
        db.notify(id, kind);
}

} // namespace

std::vector<dxf::Tag>& Database::edit(RecId id, Change kind)
{
    Rec& r = recs[id];
    // A record that already has its own list is changed in place; any other gets a copy of its
    // tags first.
    if (r.tagsIn != TagsIn::OwnList) {
        const auto t = tags(id);
        ownList(*this, id, std::vector<dxf::Tag>(t.begin(), t.end()));
    }
    // Observers are told before the caller writes through the returned reference.
    changed(*this, id, kind);
    return ownTags[r.first];
}

void Database::setTags(RecId id, std::vector<dxf::Tag> t, Change kind)
{
    // The file path is tried before the arena; a record that fits neither takes `t` as its own
    // list.
    if (!changeInFile(*this, id, t) && !changeInArena(*this, id, t)) {
        // The list kept has its exact size (`t` may have been reserved for more).
        t.shrink_to_fit();
        ownList(*this, id, std::move(t));
        changed(*this, id, kind);
        return;
    }
    changed(*this, id, kind);
    // The largest spent buffer is kept for change(), so repeated changes reuse it without
    // allocating.
    if (t.capacity() > changeTags.capacity()) {
        t.clear();
        changeTags = std::move(t);
    }
}

void Database::erase(RecId id)
{
    Rec& r = recs[id];
    r.erased = true;
    switch (r.tagsIn) {
    // Read tags stay in fileTags untouched; they own no texts.
    case TagsIn::File: return;
    case TagsIn::FileChanged:
        // Values written in place may own pool texts; the record stays FileChanged.
        giveBack(std::span<const dxf::Tag>(fileTags.data() + r.first, r.count));
        return;
    case TagsIn::Arena: madeTags.giveBack({r.first, r.count}); break;
    case TagsIn::OwnList:
        // List 0 is the shared empty list of erased records: there is nothing to give back.
        if (r.first == 0)
            return;
        giveBack(ownTags[r.first]);
        // Swapping with an empty vector frees its memory, which clear() would keep.
        std::vector<dxf::Tag>().swap(ownTags[r.first]);
        freeOwnTags.push_back(r.first);
        break;
    }
    // Every erased record that reaches here views list 0.
    r.tagsIn = TagsIn::OwnList;
    r.first = 0;
    r.count = 0;
}

RecId Database::add(std::vector<dxf::Tag> t, Role role, dxf::Kind kind, bool withHandle,
                    RecId at, std::uint32_t block, RecId parent)
{
    Rec r;
    r.role = role;
    r.kind = kind;
    r.block = block;
    r.setParent(parent);
    if (withHandle)
        r.handle = newHandle();
    // The handle goes right after the type tag (code 105 in DIMSTYLE).
    char handleDigits[16];
    // The handle text views handleDigits, which lives only for this call.
    const std::string_view handleText(handleDigits,
                                      withHandle ? dxf::writeHandle(r.handle, handleDigits) : 0);
    if (withHandle && !t.empty())
        t.insert(t.begin() + 1, dxf::Tag{handleText, 5});
    // An empty list is never packed; it goes to an own list.
    const auto place = t.empty() ? std::nullopt : madeTags.pack(t, handlesOf(*this, r), {});
    if (place) {
        r.tagsIn = TagsIn::Arena;
        r.first = place->at;
        r.count = place->size;
        // The arena copied every value, including the stack-based handle text, so texts owned by
        // the tags go back to the pool.
        giveBack(t);
        t.clear();
    } else {
        if (withHandle && !t.empty())
            t[1] = storedTag(5, handleText);
        r.tagsIn = TagsIn::OwnList;
        r.first = ownPlace(*this);
        // Copied, not moved, so `t`'s buffer can become spareTags below.
        ownTags[r.first] = std::vector<dxf::Tag>(t.begin(), t.end());
        t.clear();
    }
    if (t.capacity() > spareTags.capacity())
        spareTags = std::move(t);
    // `at` reuses a place given by takeChildren; otherwise the record goes after the last one.
    const auto id = at != 0 ? at : static_cast<RecId>(recs.size());
    if (r.handle != 0) {
        HandleRun* last = madeHandles.empty() ? nullptr : &madeHandles.back();
        // A run grows only when both handle and id continue it: run {0x100, id 500, count 3}
        // followed by handle 0x103 at id 503 becomes count 4; a record at a reused place starts a
        // new run.
        if (last != nullptr && last->handle + last->count == r.handle
            && last->id + last->count == id)
            ++last->count;
        else
            madeHandles.push_back({r.handle, id, 1});
    }
    if (at != 0) {
        // Counts the reuse of the place; 255 wraps to 0.
        r.generation = (recs[at].generation + 1) & 0xFF;
        recs[at] = r;
    } else {
        recs.push_back(std::move(r));
    }
    modified = true;
    return id;
}

void Database::dropErased(std::uint32_t block)
{
    BlockDef& def = blocks[block];
    // Compacts once at least a quarter is erased: with 100 entities, 25 erased compacts and 24
    // does not; with 7 entities, a single erased one is enough (7 / 4 = 1).
    if (def.erasedCount == 0 || def.erasedCount < def.entities.size() / 4)
        return;
    std::erase_if(def.entities, [&](RecId e) { return recs[e].erased; });
    def.erasedCount = 0;
}

RecId Database::takeChildren(std::uint32_t count)
{
    // Only a run of exactly `count` places is reused; a longer or shorter run is never split or
    // joined.
    if (count >= freeChildren.size() || freeChildren[count].empty())
        return 0;
    const RecId first = freeChildren[count].back();
    freeChildren[count].pop_back();
    return first;
}

void Database::giveBackChildren(RecId first, std::uint32_t count)
{
    // Runs longer than kLongestChildRun are not kept, so those places are never reused.
    if (first == 0 || count == 0 || count > kLongestChildRun)
        return;
    // Runs are filed by their length, so index `count` must exist.
    if (freeChildren.size() <= count)
        freeChildren.resize(count + 1);
    freeChildren[count].push_back(first);
}

dxf::Tag Database::storedTag(int code, std::string_view text)
{
    dxf::Tag t{pool.own(text), code};
    // The flag tells giveBack that this text belongs to the tag alone.
    t.setOwnText(true);
    return t;
}

void Database::giveBack(std::span<const dxf::Tag> gone)
{
    for (const dxf::Tag& t : gone)
        if (t.ownText())
            pool.giveBack(t.value());
}

void Database::replaceValue(dxf::Tag& tag, std::string_view text)
{
    // `text` may view the old value: it is given back once the new one is stored.
    const dxf::Tag old = tag;
    // The new value is stored before the old one is given back, since `text` may view it.
    tag = storedTag(tag.code, text);
    giveBack(std::span(&old, 1));
}

int Database::version() const
{
    for (const auto& v : header)
        if (v.name == "$ACADVER" && !v.tags.empty()) {
            const auto s = v.tags.front().value();
            // Only the first letter is checked; characters 2 to 5 are taken as the number, so
            // "AC1015" gives (1 * 10 + 0) * 100 + 1 * 10 + 5 = 1015.
            if (s.size() >= 6 && (s[0] == 'A' || s[0] == 'a')) {
                // Asked for every record made: four digits are read at once.
                const std::string_view digits = s.substr(2, 4);
                if (std::all_of(digits.begin(), digits.end(),
                                [](char c) { return c >= '0' && c <= '9'; }))
                    return ((digits[0] - '0') * 10 + (digits[1] - '0')) * 100
                           + (digits[2] - '0') * 10 + (digits[3] - '0');
                if (const auto n = dxf::toInt(digits))
                    return static_cast<int>(*n);
            }
        }
    // With no readable $ACADVER, the drawing is taken as R12.
    return 1009;
}

bool Database::hasHandles() const
{
    // Any version after R12 has handles; an R12 file has them only when $HANDLING is a nonzero
    // number, and an unreadable value counts as 0.
    if (version() > 1009)
        return true;
    for (const auto& v : header)
        if (v.name == "$HANDLING" && !v.tags.empty())
            return dxf::toInt(v.tags.front().value()).value_or(0) != 0;
    return false;
}

HeaderVar* Database::headerVar(std::string_view name)
{
    // The cached index is checked against the size and the name, since insertions in setHeader
    // shift the variables.
    if (lastHeaderVar < header.size() && header[lastHeaderVar].name == name)
        return &header[lastHeaderVar];
    for (std::size_t k = 0; k < header.size(); ++k)
        if (header[k].name == name) {
            lastHeaderVar = k;
            return &header[k];
        }
    return nullptr;
}

void Database::setHeader(std::string_view name, int code, std::string_view raw)
{
    modified = true;
    if (HeaderVar* v = headerVar(name)) {
        // An existing variable keeps a single value tag and is marked to be written from its tags.
        v->tags.assign(1, dxf::Tag{raw, code});
        v->changed = true;
        return;
    }
    ensureSection(*this, "HEADER");
    HeaderVar v;
    v.name = std::string(name);
    v.tags.push_back(dxf::Tag{raw, code});
    // Kept after $ACADVER, where readers expect the early variables.
    auto at = header.begin();
    // The new variable goes at index 1, after the first variable, or at 0 in an empty header.
    if (!header.empty())
        ++at;
    header.insert(at, std::move(v));
}

Table* Database::table(std::string_view name)
{
    for (auto& t : tables)
        if (sameName(t.name, name))
            return &t;
    return nullptr;
}

namespace {

std::string entryKey(std::string_view table, std::string_view name)
{
    // Both parts are upper-cased byte by byte and joined by a newline, for example "LAYER\nWALLS".
    std::string key = upper(table);
    key += '\n';
    key += upper(name);
    return key;
}

// The name of a table entry or block begin as the program spells it.
std::string nameOf(Database& db, RecId id)
{
    const auto t = db.tags(id);
    const auto i = findCode(t, 2);
    // An entry without a group 2 name yields an empty name.
    if (i == kNoTag)
        return {};
    return dxf::isPlainText(t[i].value()) ? std::string(t[i].value())
                                          : db.codec->decode(t[i].value());
}

} // namespace

RecId Database::tableEntry(std::string_view tableName, std::string_view name)
{
    if (entryIndexSerial != namesSerial) {
        entryIndex.clear();
        for (const auto& t : tables)
            for (RecId e : t.entries)
                if (!recs[e].erased)
                    entryIndex.emplace(entryKey(t.name, nameOf(*this, e)), e);
        entryIndexSerial = namesSerial;
    }
    const auto it = entryIndex.find(entryKey(tableName, name));
    return it == entryIndex.end() ? 0 : it->second;
}

void Database::addTableEntry(Table& t, RecId entry)
{
    t.entries.push_back(entry);
    // A stale index is left alone: the next lookup builds it again anyway.
    if (entryIndexSerial == namesSerial)
        entryIndex.emplace(entryKey(t.name, nameOf(*this, entry)), entry);
}

std::int64_t Database::blockIndex(std::string_view name)
{
    if (blockIndexSerial != namesSerial) {
        blockIndexes.clear();
        for (std::uint32_t b = 0; b < blocks.size(); ++b) {
            const BlockDef& def = blocks[b];
            if (def.erased)
                continue;
            // The implicit spaces of R12 files have no BLOCK record and get fixed names instead.
            if (def.begin != 0)
                blockIndexes.emplace(upper(nameOf(*this, def.begin)), b);
            else if (b == modelBlock)
                blockIndexes.emplace("*MODEL_SPACE", b);
            else if (b == paperBlock)
                blockIndexes.emplace("*PAPER_SPACE", b);
        }
        blockIndexSerial = namesSerial;
    }
    const auto it = blockIndexes.find(upper(name));
    return it == blockIndexes.end() ? -1 : static_cast<std::int64_t>(it->second);
}

std::uint32_t Database::addBlock(BlockDef def)
{
    // The new index must fit Rec::block's 24 bits, so at most kMost + 1 definitions exist.
    if (blocks.size() > Rec::kMost)
        throw Error(kFileFailed, "The drawing holds as many block definitions as it can");
    const auto b = static_cast<std::uint32_t>(blocks.size());
    const RecId begin = def.begin;
    blocks.push_back(std::move(def));
    if (begin != 0)
        recs[begin].block = b;
    if (blockIndexSerial == namesSerial && begin != 0)
        blockIndexes.emplace(upper(nameOf(*this, begin)), b);
    return b;
}

std::uint32_t Database::internLayer(std::string_view name)
{
    // The fast path compares the name as given, case included; another spelling of the same layer
    // takes the map path.
    if (lastLayerId != 0 && name == lastLayerName)
        return lastLayerId;
    std::string key = upper(name);
    auto it = layerIds.find(key);
    if (it == layerIds.end()) {
        // Numbers start at 1, since layerNames holds "" at 0; layerNames keeps the first spelling
        // seen.
        const auto id = static_cast<std::uint32_t>(layerNames.size());
        layerNames.emplace_back(name);
        it = layerIds.emplace(std::move(key), id).first;
    }
    lastLayerName = name;
    lastLayerId = it->second;
    return lastLayerId;
}

std::uint64_t Database::newHandle()
{
    needHandles(1);
    return nextHandle++;
}

void Database::needHandles(std::uint64_t count) const
{
    // Written as a subtraction so it never overflows: with nextHandle = kHandleLimit - 2, two
    // handles remain and count 3 throws.
    if (nextHandle >= kHandleLimit || kHandleLimit - nextHandle < count)
        throw Error(kFileFailed, "The drawing has no free handle left (handles end at "
                                     + dxf::formatHandle(kHandleLimit - 1)
                                     + "); the change was not made");
}

RecId Database::byHandleOf(std::uint64_t handle) const
{
    // A place may hold a record made after the one the entry names.
    const auto holds = [&](RecId id) { return recs[id].handle == handle ? id : 0; };
    // A map hit is still checked, since its place may now hold a later record.
    if (const auto it = byHandle.find(handle); it != byHandle.end())
        return holds(it->second);
    // The last run starting at or below `handle`: with run {0x100, id 500, count 3}, 0x102 gives
    // id 502 and 0x103 gives 0.
    const auto run = std::upper_bound(
        madeHandles.begin(), madeHandles.end(), handle,
        [](std::uint64_t h, const HandleRun& r) { return h < r.handle; });
    if (run == madeHandles.begin())
        return 0;
    const HandleRun& r = *std::prev(run);
    return handle - r.handle < r.count ? holds(r.id + static_cast<RecId>(handle - r.handle)) : 0;
}

void Database::touch(RecId id)
{
    // The container's serial is the one just taken, so it is above every serial given before.
    ++serial;
    if (const std::uint32_t b = recs[id].block; b < blocks.size())
        blocks[b].changed = serial;
}

void Database::notify(RecId id, Change change)
{
    for (auto* o : observers)
        o->entityChanged(id, change);
}

std::size_t dataEnd(std::span<const dxf::Tag> tags)
{
    // Starts at 1 to skip the type tag; an empty list gives 0.
    for (std::size_t i = 1; i < tags.size(); ++i)
        if (tags[i].code == 1001 || tags[i].code == 101)
            return i;
    return tags.size();
}

std::size_t findCode(std::span<const dxf::Tag> tags, int code, std::string_view marker,
                     int occurrence)
{
    const std::size_t end = dataEnd(tags);
    std::size_t i = 1;
    // With a marker, the search starts after the occurrence-th matching 100 tag and ends at the
    // next 100 tag.
    if (!marker.empty()) {
        int seen = 0;
        bool found = false;
        for (; i < end; ++i)
            if (tags[i].code == 100 && tags[i].value() == marker && ++seen == occurrence) {
                found = true;
                ++i;
                break;
            }
        if (!found) {
            // Files without subclass markers (R12) hold every code once.
            bool anyMarker = false;
            for (std::size_t k = 1; k < end; ++k)
                if (tags[k].code == 100)
                    anyMarker = true;
            // A record with subclass markers but not this one lacks the code.
            if (anyMarker)
                return kNoTag;
            i = 1;
            marker = {};
        }
    }
    for (; i < end; ++i) {
        if (!marker.empty() && tags[i].code == 100)
            return kNoTag;
        if (tags[i].code == code)
            return i;
    }
    return kNoTag;
}

namespace {

// Position of `code` in an ordered code list, -1 when not in it.
int orderOf(std::span<const int> codes, int code)
{
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::size_t insertPosition(std::span<const dxf::Tag> tags, dxf::Kind kind, int code, bool entity)
{
    const std::size_t end = dataEnd(tags);
    // Tags of records that are not entities are added at the end of their data region.
    if (!entity)
        return end;
    const auto& layout = dxf::layoutOf(kind);
    bool markers = false;
    for (std::size_t k = 1; k < end; ++k)
        if (tags[k].code == 100)
            markers = true;
    // The subclass that holds the code and the code's rank in it.
    std::span<const int> codes = dxf::entityCodes();
    std::string_view marker = "AcDbEntity";
    int occurrence = 1;
    // A code outside the common entity codes belongs to the first subclass of the layout that
    // lists it; `occurrence` counts the earlier subclasses with the same marker.
    if (orderOf(codes, code) < 0) {
        for (const auto& sub : layout.subclasses) {
            int same = 0;
            for (const auto& s2 : layout.subclasses) {
                if (&s2 == &sub)
                    break;
                if (s2.marker == sub.marker)
                    ++same;
            }
            if (orderOf(sub.codes, code) >= 0) {
                codes = sub.codes;
                marker = sub.marker;
                occurrence = same + 1;
                break;
            }
        }
    }
    const int rank = orderOf(codes, code);
    std::size_t from = 1;
    std::size_t to = end;
    if (markers) {
        int seen = 0;
        from = kNoTag;
        for (std::size_t k = 1; k < end; ++k)
            if (tags[k].code == 100 && tags[k].value() == marker && ++seen == occurrence) {
                from = k + 1;
                break;
            }
        // The subclass is absent, so the code goes at the end of the data region.
        if (from == kNoTag)
            return end;
        to = from;
        while (to < end && tags[to].code != 100)
            ++to;
    } else {
        // R12 layout: the entity codes, then each subclass's codes in turn.
        while (from < end && (tags[from].code == 5 || tags[from].code == 0))
            ++from;
    }
    // Without markers, ranks run through the entity codes and then each subclass's codes; if the
    // entity codes were 8, the second code of the first subclass would rank 9.
    auto globalRank = [&](int c) {
        if (markers)
            return orderOf(codes, c);
        int base = 0;
        if (const int r = orderOf(dxf::entityCodes(), c); r >= 0)
            return r;
        base += static_cast<int>(dxf::entityCodes().size());
        for (const auto& sub : layout.subclasses) {
            if (const int r = orderOf(sub.codes, c); r >= 0)
                return base + r;
            base += static_cast<int>(sub.codes.size());
        }
        return -1;
    };
    const int want = globalRank(code);
    // A code that the layout does not list goes at the end of its window.
    if (want < 0 || rank < 0)
        return to;
    for (std::size_t k = from; k < to; ++k) {
        const int r = globalRank(tags[k].code);
        // Tags with unknown codes rank -1 and never stop the scan, so the code goes after them.
        if (r > want)
            return k;
    }
    return to;
}

bool sameName(std::string_view a, std::string_view b) { return unicode::sameFolded(a, b); }

std::string upper(std::string_view s)
{
    std::string u(s);
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

} // namespace cad
