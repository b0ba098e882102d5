/*
 * Holds one drawing's Database, built from the template text for a new drawing or read from a file
 * and audited, and serves the header-backed state (active space, layer, text style, version,
 * variables) and saving on top of it. Each accessor goes through db(), which throws kDisconnected
 * once closeData has dropped the database, so every handle to a closed document fails. The Session
 * is built lazily from the database on first use and reset before it. SaveAs audits first, refuses
 * handle faults, raises $HANDSEED when needed, writes through replaceDrawingFile, and only then
 * takes the new path and name and clears the modified flag.
 */
#include "platform/cad/document.h"

#include "platform/cad/application.h"
#include "platform/cad/audit.h"
#include "platform/cad/audit_texts.h"
#include "platform/cad/database.h"
#include "platform/cad/drawing_file.h"
#include "platform/cad/dxf/reader.h"
#include "platform/cad/dxf/tags.h"
#include "platform/cad/dxf/template.h"
#include "platform/cad/errors.h"
#include "platform/cad/record_access.h"
#include "platform/cad/session.h"

#include <algorithm>
#include <new>

namespace cad {

namespace {

// Refuses to save a drawing whose audit found a repeated or missing handle.
void refuseHandleFaults(const std::vector<Finding>& findings, const std::string& drawing)
{
    // Pointers into `findings` are enough here, since the vector outlives this function.
    std::vector<const Finding*> faults;
    for (const auto& f : findings)
        if (isHandleFault(f))
            faults.push_back(&f);
    if (faults.empty())
        return;
    // Only the first fault is quoted in full and the rest are counted; three faults give "(and 2
    // more handle faults)".
    std::string text =
        "The drawing " + drawing + " was not saved: " + faults[0]->where + ": " + faults[0]->text;
    if (faults.size() > 1)
        text += " (and " + std::to_string(faults.size() - 1) + " more handle faults)";
    throw Error(kFileFailed, text + "; other programs refuse a file with such handles");
}

} // namespace

// A new drawing is parsed from the template text and gets no path, so FullName stays empty and
// Save refuses it until SaveAs.
Document::Document(Application* app, const std::string& name)
    : m_app(app), m_name(name), m_db(dxf::readDxf(dxf::newDrawingText()))
{
}

Document::Document(Application* app, const std::filesystem::path& file)
    : m_app(app), m_name(file.filename().string()), m_path(std::filesystem::absolute(file))
{
    try {
        // m_path is already absolute here, taken before reading, so a relative name keeps meaning
        // the file that was opened.
        m_db = dxf::readDxf(readDrawingFile(file));
    } catch (const dxf::ParseError& e) {
        // Parse errors become kFileFailed with the file name and the line where reading stopped;
        // any other cad::Error from readDrawingFile passes through unchanged.
        throw Error(kFileFailed, file.filename().string() + ": not a readable DXF file (line "
                                     + std::to_string(e.line()) + ": " + e.what() + ")");
    } catch (const std::bad_alloc&) {
        // What the reading took is free again: the drawing is refused as
        // any unreadable file is, and the program goes on.
        throw Error(kFileFailed,
                    file.filename().string() + ": too large for the memory the program has left");
    }
    // Loading audits with false and saving with true; the text findings are appended after the
    // structural ones.
    m_findings = audit(*m_db, false);
    const std::vector<Finding> texts = auditTexts(*m_db);
    m_findings.insert(m_findings.end(), texts.begin(), texts.end());
}

Document::~Document() = default;

Database& Document::db() const
{
    // m_db is null only after closeData, since a failed constructor throws before any object
    // exists.
    if (m_db == nullptr)
        throw Error(kDisconnected, "The drawing " + m_name + " was closed");
    return *m_db;
}

void Document::closeData()
{
    // The session goes first because it was built from this database and observes it.
    m_session.reset();
    m_db.reset();
}

Session& Document::session()
{
    // Built on first call from db(), so a closed document throws here instead of getting a
    // session.
    if (m_session == nullptr)
        m_session = std::make_unique<Session>(db());
    return *m_session;
}

std::string Document::Name() const { return m_name; }
std::string Document::FullName() const { return m_path.empty() ? std::string() : m_path.string(); }

Application& Document::application() const { return use(m_app); }

void Document::Activate() { use(m_app).setActiveDocument(*this); }

Block Document::ModelSpace() { return Block(this, db().modelBlock); }
Block Document::PaperSpace()
{
    // db() is called only for its check, so a closed document throws rather than returning a
    // block.
    db();
    return Block(this, 0, true);
}

std::int32_t Document::ActiveSpace() const
{
    const auto* tm = db().headerVar("$TILEMODE");
    // A missing $TILEMODE or a value that does not parse counts as model space; any nonzero value
    // gives 1, e.g. "2" gives 1.
    if (tm == nullptr || tm->tags.empty())
        return 1;
    return dxf::toInt(tm->tags[0].value()).value_or(1) != 0 ? 1 : 0;
}

void Document::setActiveSpace(std::int32_t space)
{
    if (space != 0 && space != 1)
        throw Error(kInvalidArgument, "Invalid space " + std::to_string(space));
    // The old space is read before the write so the listener hears only of a real change; the
    // header is written either way.
    const bool changed = ActiveSpace() != space;
    db().setHeader("$TILEMODE", 70, space == 1 ? "1" : "0");
    if (changed)
        spacesChanged();
}

void Document::spacesChanged() const
{
    if (m_app == nullptr)
        return;
    if (HostListener* l = m_app->listener())
        l->spacesChanged();
}

bool Document::MSpace() const { return m_mspace; }
void Document::setMSpace(bool on)
{
    // Called only so that a closed document throws before the flag changes.
    db();
    m_mspace = on;
}

Layer Document::ActiveLayer()
{
    Database& data = db();
    std::string name = "0";
    // The name is decoded from the file's text with the codec, with "0" as the default when
    // $CLAYER is missing; going through Layers().Add means a name the layer table lacks does not
    // fail here.
    if (const auto* v = data.headerVar("$CLAYER"); v != nullptr && !v->tags.empty())
        name = data.codec->decode(v->tags[0].value());
    return Layers().Add(name);
}

void Document::setActiveLayer(const Layer& layer)
{
    Database& data = db();
    // The name is encoded with the same codec ActiveLayer decodes with, then written under group
    // code 8.
    data.setHeader("$CLAYER", 8, data.store(data.codec->encode(layer.Name())));
}

TextStyle Document::ActiveTextStyle()
{
    Database& data = db();
    // "Standard" is the default when $TEXTSTYLE is missing, and TextStyles().Add returns the
    // existing style of that name.
    std::string name = "Standard";
    if (const auto* v = data.headerVar("$TEXTSTYLE"); v != nullptr && !v->tags.empty())
        name = data.codec->decode(v->tags[0].value());
    return TextStyles().Add(name);
}

void Document::setActiveTextStyle(const TextStyle& style)
{
    Database& data = db();
    data.setHeader("$TEXTSTYLE", 7, data.store(data.codec->encode(style.Name())));
}

// Only SaveAs clears `modified`, so a failed save leaves this false.
bool Document::Saved() const { return !db().modified; }

std::string Document::dxfVersion() const
{
    const auto* v = db().headerVar("$ACADVER");
    // A drawing without $ACADVER is reported as "AC1009".
    return v == nullptr || v->tags.empty() ? std::string("AC1009")
                                           : std::string(v->tags[0].value());
}

std::optional<std::string> Document::GetVariable(const std::string& name) const
{
    // "insunits" looks up "$INSUNITS"; only the first tag's value is returned, as the file text
    // holds it.
    const auto* v = db().headerVar("$" + upper(name));
    if (v == nullptr || v->tags.empty())
        return std::nullopt;
    return std::string(v->tags[0].value());
}

void Document::Save()
{
    if (m_path.empty())
        throw Error(kFileFailed, "The drawing " + m_name + " has no file yet; use SaveAs");
    SaveAs(m_path);
}

void Document::SaveAs(const std::filesystem::path& file)
{
    Database& data = db();
    // The findings of loading are replaced by those of this audit, even when the save is then
    // refused.
    m_findings = audit(data, true);
    // This throws before anything is written, so the old file stays as it was.
    refuseHandleFaults(m_findings, std::filesystem::absolute(file).string());
    if (data.hasHandles()) {
        const auto* hs = data.headerVar("$HANDSEED");
        // A missing $HANDSEED or one that does not parse counts as 0; the seed is only ever raised
        // to nextHandle, never lowered.
        const auto seed =
            hs == nullptr || hs->tags.empty() ? 0 : dxf::toHandle(hs->tags[0].value()).value_or(0);
        if (seed < data.nextHandle)
            data.setHeader("$HANDSEED", 5, data.store(dxf::formatHandle(data.nextHandle)));
    }
    const auto target = std::filesystem::absolute(file);
    // Path, name and the modified flag change only after the file was replaced; a throw here
    // leaves all three as they were.
    replaceDrawingFile(target, data);
    m_path = target;
    m_name = target.filename().string();
    data.modified = false;
}

std::optional<Entity> Document::HandleToObject(const std::string& handle)
{
    const std::optional<std::uint64_t> h = dxf::toHandle(handle);
    // Text that is no handle and handle 0 both give none.
    if (!h || *h == 0)
        return std::nullopt;
    const Database& data = db();
    const RecId id = data.byHandleOf(*h);
    // Id 0 means no record holds the handle; a record of any role other than Entity gives none as
    // well.
    if (id == 0 || data.recs[id].role != Role::Entity)
        return std::nullopt;
    return Entity(this, id);
}

std::vector<Entity> Document::allEntities()
{
    Database& data = db();
    // The model-space ids are copied, then paper space's appended, then all sorted by record id;
    // erased records are skipped below.
    std::vector<RecId> ids = data.blocks[data.modelBlock].entities;
    const auto& p = data.blocks[data.paperBlock].entities;
    ids.insert(ids.end(), p.begin(), p.end());
    std::sort(ids.begin(), ids.end());
    std::vector<Entity> out;
    out.reserve(ids.size());
    for (RecId id : ids)
        if (!data.recs[id].erased)
            out.emplace_back(this, id);
    return out;
}

// Only a pointer is kept, not the observer itself; adding the same observer twice stores it twice.
void Document::addObserver(EntityObserver& observer) { db().observers.push_back(&observer); }

void Document::removeObserver(EntityObserver& observer)
{
    auto& o = db().observers;
    // Every stored copy of the pointer is removed at once.
    o.erase(std::remove(o.begin(), o.end(), &observer), o.end());
}

Database& dbOf(Document* doc)
{
    // A null document is checked before a closed one, so each gets its own error code.
    if (doc == nullptr)
        throw Error(kObjectNotSet, "Not an entity of a drawing");
    if (doc->closed())
        throw Error(kDisconnected, "The drawing was closed");
    return doc->db();
}

} // namespace cad
