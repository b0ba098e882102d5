// The drawing database under the host's API: every record of a DXF file
// (table entries, block begins and ends, entities, objects) with its tags as
// read, the header variables, the tables, the block definitions with their
// entities in order, the objects, the handle index and the change serials.
// What was never changed is written back byte for byte as read; a changed
// record keeps every tag it does not change. Table entries and blocks are
// found by name through hash indexes. Used by the DXF reader and
// writer and by the API classes; callers outside platform/cad use the API.
#pragma once

#include "platform/cad/dxf/codepage.h"
#include "platform/cad/dxf/schema.h"
#include "platform/cad/dxf/tags.h"
#include "platform/cad/point.h"
#include "platform/cad/tag_arena.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cad {

using RecId = std::uint32_t; // 0: none

// Handles run up to kHandleLimit - 1; the limit itself stays free for $HANDSEED.
constexpr std::uint64_t kHandleLimit = 0xFFFFFFFFFFFFFFFFull;

enum class Role : std::uint8_t {
    Entity,
    TableHead,
    TableEntry,
    BlockBegin,
    BlockEnd,
    Object,
    Class
};

// Where a record's tags are (Rec::first, Rec::count).
enum class TagsIn : std::uint8_t {
    File,   // Database::fileTags [first, first + count), as read
    // The same tags, values changed where they stand (the last one kept, so
    // that the bytes read after the record are still found): written from
    // its tags.
    FileChanged,
    Arena,  // Database::madeTags at `first`, packed in `count` units
    OwnList // the list Database::ownTags[first]: changed, or too long for the arena
};

struct Rec {
    // Counts kept in 24 bits: the reader refuses a record of more tags or
    // children, and the database more block definitions.
    static constexpr std::uint32_t kMost = (std::uint32_t{1} << 24) - 1;

    std::uint32_t first = 0;
    std::uint32_t count : 24 = 0;
    TagsIn tagsIn : 2 = TagsIn::File;
    Role role : 3 = Role::Entity;
    bool erased : 1 = false;
    bool transient : 1 = false; // kept in memory only, never written (regions made here)
    bool child : 1 = false;     // `link` names its owner
    std::uint64_t handle = 0;
    std::uint32_t childCount : 24 = 0;
    dxf::Kind kind : 8 = dxf::Kind::Other;
    // Entities: index of their container in Database::blocks; a BLOCK
    // record: index of the definition it begins.
    std::uint32_t block : 24 = 0;
    // Counts the records that held this place before, modulo 256 (the
    // attributes and vertices of an erased entity give their places to
    // those made later): an entity handle made for an earlier one finds it
    // erased.
    std::uint32_t generation : 8 = 0;
    std::uint32_t layer = 0; // entities: interned layer name

    // A vertex, attribute or SEQEND: its polyline or insert; 0 for others.
    RecId parent() const { return child ? link : 0; }
    // A polyline or insert: its first vertex or attribute (SEQEND last).
    RecId firstChild() const { return child ? 0 : link; }
    void setParent(RecId id)
    {
        child = id != 0;
        link = id;
    }
    void setFirstChild(RecId id) { link = id; }

private:
    RecId link = 0; // a child's owner, or an owner's first child
};
// Drawings hold tens of millions of records.
static_assert(sizeof(Rec) == 32);

// A block definition, model space or a layout's paper space.
struct BlockDef {
    RecId begin = 0;             // BLOCK record (0 for the implicit spaces of R12 files)
    RecId end = 0;               // ENDBLK record
    RecId record = 0;            // BLOCK_RECORD entry (R2000 and later)
    std::vector<RecId> entities; // top-level entities in drawing order
    std::uint32_t erasedCount = 0;
    // Database::serial at the last change of its entities or its BLOCK
    // record, and its live entities: together they tell one state of the
    // definition from every other.
    std::uint32_t changed = 0;
    // The highest viewport number (group 69) given in it so far; 0 until the
    // first viewport is added, when the block's viewports are read once.
    std::int64_t lastViewport = 0;
    bool erased = false;
};

struct Table {
    std::string name; // "LAYER"
    RecId head = 0;   // TABLE record
    std::vector<RecId> entries;
    dxf::TagRange end; // ENDTAB and what follows it up to the next record, as read
};

struct HeaderVar {
    std::string name;           // "$ACADVER"
    std::vector<dxf::Tag> tags; // its values (comments left out)
    dxf::TagRange range;        // 9 $NAME, values and comments as read
    bool changed = false;       // written from `name` and `tags` (the comments kept)
};

// A section, or (no name) the comments before the first one. Parts with an
// empty range were made by the program and are written in the usual form.
struct Section {
    std::string name;
    dxf::TagRange head; // 0 SECTION, 2 name and the comments after them
    dxf::TagRange body; // the comments; the content of sections the host does not model
    dxf::TagRange end;  // 0 ENDSEC and the comments after it
};

// Items by index, kept in chunks of a fixed size: adding one never moves
// the others (commands add records by the hundred thousand, and copying the
// whole list at each doubling cost more than the records) and never asks for
// more than one chunk beyond what is used. Item 0 is unused.
template <class T> class ChunkStore {
public:
    ChunkStore() { push_back(T{}); }
    T& operator[](std::uint32_t i) { return m_chunks[i >> kShift][i & kMask]; }
    const T& operator[](std::uint32_t i) const { return m_chunks[i >> kShift][i & kMask]; }
    std::size_t size() const { return m_size; }
    void push_back(T&& item)
    {
        if ((m_size & kMask) == 0) {
            m_chunks.push_back(std::make_unique<T[]>(kMask + 1));
            dxf::preferLargePages(m_chunks.back().get(), (kMask + 1) * sizeof(T));
        }
        (*this)[static_cast<std::uint32_t>(m_size)] = std::move(item);
        ++m_size;
    }
    // Makes item `i` exist, the items added holding `fill`.
    void reach(std::uint32_t i, const T& fill)
    {
        while (m_size <= i)
            push_back(T(fill));
    }

private:
    static constexpr unsigned kShift = 16; // 65,536 items per chunk
    static constexpr std::size_t kMask = (std::size_t{1} << kShift) - 1;
    std::vector<std::unique_ptr<T[]>> m_chunks;
    std::size_t m_size = 0;
};

using RecStore = ChunkStore<Rec>;

// What a notice tells of an entity. Restyled: only a property that changes
// neither its place, its shape, its layer nor its container (its colour, its
// extended data).
enum class Change : std::uint8_t { Added, Modified, Restyled, Erased };

// Told of every entity added, changed or erased (a spatial index, a view).
class EntityObserver {
public:
    virtual ~EntityObserver() = default;
    virtual void entityChanged(RecId id, Change change) = 0;
};

struct Database {
    Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // --- storage
    std::string text;               // the file as read
    std::size_t textStart = 0;      // where its tags begin (after a byte-order mark)
    std::vector<dxf::Tag> fileTags; // its tags, the last one 0 EOF
    dxf::TextPool pool;             // texts of values the program wrote
    std::unique_ptr<dxf::TextCodec> codec;
    RecStore recs;
    // The tags of records made by the program, packed (changed ones too:
    // setting a property of a record just made keeps it packed).
    TagArena madeTags;
    // The tag lists of records changed, and of those made with more tags
    // than the arena keeps (Rec::first); list 0 stays empty, the list of
    // every erased record. An erased record's list is given back and its
    // place taken by the next record changed, so that a command replacing
    // its earlier output needs no more room than the first time.
    ChunkStore<std::vector<dxf::Tag>> ownTags;
    std::vector<std::uint32_t> freeOwnTags;
    // The places of erased entities' attributes, vertices and SEQEND, by
    // their number (up to kLongestChildRun): a command replacing its blocks
    // makes their attributes in the places of the old ones.
    std::vector<std::vector<RecId>> freeChildren;
    static constexpr std::uint32_t kLongestChildRun = 1024;

    // --- structure
    std::vector<Section> sections; // in file order
    std::vector<HeaderVar> header;
    std::size_t lastHeaderVar = 0; // where headerVar last found one: asked for every entity made
    std::vector<RecId> classes;
    std::vector<Table> tables;
    std::vector<BlockDef> blocks;
    std::vector<RecId> objects;
    std::uint32_t modelBlock = 0;
    std::uint32_t paperBlock = 0; // the active layout's paper space
    std::unordered_map<std::uint64_t, RecId> byHandle; // records read, and those given a handle apart
    // Records `add` made with a handle: both handle and id grow by one from
    // one record to the next, so that a run of them is one entry here, the
    // n-th record of a run having handle + n and id + n.
    struct HandleRun {
        std::uint64_t handle = 0;
        RecId id = 0;
        std::uint32_t count = 0;
    };
    std::vector<HandleRun> madeHandles; // by handle, ascending
    // The list a new entity's tags are built in, kept between entities so
    // that making one costs no allocation; the one `change` changes tags in.
    std::vector<dxf::Tag> spareTags;
    std::vector<dxf::Tag> changeTags;
    std::uint64_t nextHandle = 1; // kHandleLimit: no handle left
    std::string lineEnd = "\n";   // of the file's first line, for what the program writes

    // --- layers named by entities, case-insensitive
    std::vector<std::string> layerNames{""};
    std::unordered_map<std::string, std::uint32_t> layerIds;
    // The name last interned, as given, and its number: commands add their
    // entities layer by layer.
    std::string lastLayerName;
    std::uint32_t lastLayerId = 0;

    std::uint32_t serial = 1;
    std::vector<EntityObserver*> observers;
    bool modified = false;

    // --- name indexes of table entries and blocks, made on demand; a change
    // of a table entry or a block begin makes them again
    std::uint32_t namesSerial = 1;
    std::unordered_map<std::string, RecId> entryIndex;           // "LAYER\nNAME"
    std::unordered_map<std::string, std::uint32_t> blockIndexes; // "NAME"
    std::uint32_t entryIndexSerial = 0;
    std::uint32_t blockIndexSerial = 0;

    // Tags of a record: all, or the first `most` (the type alone: 1).
    TagList tags(RecId id, std::size_t most = kAllTags) const;
    static constexpr std::size_t kAllTags = static_cast<std::size_t>(-1);
    // Tags of a record that reach at least to the end of its own data
    // (`dataEnd`): a packed record's extended data is not unpacked.
    TagList dataTags(RecId id) const;
    // Tags of a record for changing: the record gets a list of its own (its
    // place in the arena given back) and is changed.
    std::vector<dxf::Tag>& edit(RecId id, Change kind = Change::Modified);
    // Replaces a record's tags, as a change: a record in the arena stays
    // there (in its place when the number of tags is the same, else in
    // another, its place given back); a record read keeps its tags where
    // they were read when only values other than the last one change (a
    // command writing numbers into the extended data of every line needs
    // no copy of each); any other takes the list as its own.
    void setTags(RecId id, std::vector<dxf::Tag> tags, Change kind = Change::Modified);
    // Changes a record's tags through `f`, given a list of them: as
    // `setTags`, so that setting a property of a record just made (a colour,
    // a rotation, extended data) keeps it packed, and setting a value of a
    // record read keeps its tags where they are.
    template <class F> void change(RecId id, F&& f, Change kind = Change::Modified)
    {
        if (recs[id].tagsIn == TagsIn::OwnList) {
            f(edit(id, kind));
            return;
        }
        std::vector<dxf::Tag> t = std::move(changeTags);
        const auto now = tags(id);
        t.assign(now.begin(), now.end());
        f(t);
        setTags(id, std::move(t), kind);
    }
    // Makes a new record from tags (views must point into the pool or be
    // literals); gives it the next handle when `withHandle`. The tags go to
    // the arena; the list comes back to `spareTags` for the next record. It
    // takes place `at` when given (one of a run `takeChildren` gave), else a
    // new one after the last.
    // An entity is made in container `block`, a child of `parent` when one
    // is given.
    RecId add(std::vector<dxf::Tag> tags, Role role, dxf::Kind kind, bool withHandle,
              RecId at = 0, std::uint32_t block = 0, RecId parent = 0);
    // The first of `count` places one after the other that erased children
    // gave back, for the children of a new entity; 0 when none (they then
    // take new places, also one after the other).
    RecId takeChildren(std::uint32_t count);
    // Gives back the places of an erased entity's children [first, first +
    // count): nothing refers to them any more.
    void giveBackChildren(RecId first, std::uint32_t count);
    // Marks a record erased; what it held (its place in the arena or its tag
    // list, the texts stored for its tags alone) is given back for the
    // records made after it.
    void erase(RecId id);
    std::string_view store(std::string_view text) { return pool.store(text); }
    // A tag of a text stored for it alone (the pool takes it back with
    // `giveBack` when the tag goes).
    dxf::Tag storedTag(int code, std::string_view text);
    // Gives the pool back the texts stored for these tags alone; the tags
    // are gone or about to go.
    void giveBack(std::span<const dxf::Tag> gone);
    // Gives a tag a new value text of its own, the old one given back.
    void replaceValue(dxf::Tag& tag, std::string_view text);
    // The bytes of file tags as read, their line ends included.
    std::string_view bytes(dxf::TagRange range) const;

    // Version number from $ACADVER: 1009 for "AC1009" (R12), 1015 for R2000 ...
    int version() const;
    bool utf8() const { return version() >= 1021; }
    bool hasHandles() const;

    HeaderVar* headerVar(std::string_view name);
    void setHeader(std::string_view name, int code, std::string_view raw);

    Table* table(std::string_view name);
    // Entry of a table by name (as the program spells it, any case): a hash
    // look-up, the index made again after an entry changed.
    RecId tableEntry(std::string_view table, std::string_view name);
    void addTableEntry(Table& table, RecId entry);
    // Index of the block definition named `name` (any case), model and paper
    // space included; -1 when none.
    std::int64_t blockIndex(std::string_view name);
    std::uint32_t addBlock(BlockDef def);

    std::uint32_t internLayer(std::string_view name);
    // The next handle; throws cad::Error (kFileFailed) when none is left.
    std::uint64_t newHandle();
    // Throws cad::Error (kFileFailed) unless `count` handles are left, so
    // that a change needing them fails before it begins.
    void needHandles(std::uint64_t count) const;
    // The record that has `handle`, erased or not; 0 when none.
    RecId byHandleOf(std::uint64_t handle) const;

    void notify(RecId id, Change change);
    // Drops the erased entities from the list of container `block` once a
    // quarter of it is erased: the list of a space whose content a command
    // replaces run after run stays the size of what it holds, for every
    // walk over it.
    void dropErased(std::uint32_t block);
    // Gives the definition (or space) that holds the record a change serial
    // above all before: a change of any of its records is told apart from
    // its state before.
    void touch(RecId id);
};

// --- tag helpers: a record's data region ends at its extended data (1001)
// or its embedded object (101).
std::size_t dataEnd(std::span<const dxf::Tag> tags);
// Index of the first tag with `code` in the data region, in the n-th
// subclass with `marker` when one is given; npos when absent.
std::size_t findCode(std::span<const dxf::Tag> tags, int code, std::string_view marker = {},
                     int occurrence = 1);
constexpr std::size_t kNoTag = static_cast<std::size_t>(-1);

// Index where a record of `kind` that lacks `code` gets it: after the codes
// that come before it in the record's layout.
std::size_t insertPosition(std::span<const dxf::Tag> tags, dxf::Kind kind, int code, bool entity);

// Case-insensitive comparison of ASCII names.
bool sameName(std::string_view a, std::string_view b);
std::string upper(std::string_view s);

} // namespace cad
