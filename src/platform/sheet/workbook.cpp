/*
 * Opens a workbook archive into a Workbook::Impl and serves its sheets. load follows the root
 * relationships to the workbook part and reads its sheet list and relationships. It resolves each
 * sheet's part and refuses one that is shared with the workbook part, the shared strings or
 * another sheet. Cells are not read there: each worksheet gets a loader that runs on first demand
 * and reads the shared strings once through sharedStrings. create and open differ only in where
 * the package comes from, and both run load before the Workbook is handed out.
 */
#include "platform/sheet/workbook.h"

#include "platform/sheet/errors.h"
#include "platform/sheet/new_workbook.h"
#include "platform/sheet/part_names.h"
#include "platform/sheet/shared_strings.h"
#include "platform/sheet/sheet_cells.h"
#include "platform/sheet/workbook_impl.h"
#include "platform/sheet/workbook_part.h"
#include "platform/sheet/xml_encoding.h"
#include "platform/sheet/xml_scan.h"

#include <QString>

#include <algorithm>

namespace sheet {

namespace {

// Both UTF-8 names are compared through QString with Qt's case-insensitive comparison, so letters
// beyond ASCII fold too; find and add rely on it, so "Data" and "data" count as one name.
bool sameName(std::string_view a, std::string_view b)
{
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                        Qt::CaseInsensitive)
           == 0;
}

// Why a name cannot be a new sheet's; empty when it can.
std::string nameFault(const std::string& name)
{
    const QString q = QString::fromStdString(name);
    if (q.isEmpty())
        return "a sheet needs a name";
    // QString::size counts UTF-16 code units, so a character outside the Basic Multilingual Plane
    // counts as two toward the 31.
    if (q.size() > 31)
        return "a sheet name has at most 31 characters";
    for (const QChar c : q)
        if (QStringView(u":\\/?*[]").contains(c))
            return "a sheet name holds none of : \\ / ? * [ ]";
    return {};
}

} // namespace

xml::PartText partText(const Package& package, const ZipEntry& entry)
{
    // A part utf8Part cannot turn into text comes back with a `fault`, which becomes a Damaged
    // error naming file and part; units that are no character, in `bad`, are left for the caller.
    xml::PartText part = xml::utf8Part(package.contents(entry));
    if (!part.fault.empty())
        throw fileError(Error::Kind::Damaged, package.file(),
                        "the part " + entry.name + " " + part.fault);
    return part;
}

std::string xmlText(const Package& package, const ZipEntry& entry)
{
    xml::PartText part = partText(package, entry);
    // Only the first unit that is no character is named in the message.
    if (!part.bad.empty())
        throw fileError(Error::Kind::Damaged, package.file(),
                        "the part " + entry.name + " holds " + part.bad.front().what
                            + "; save the workbook again as an .xlsx workbook");
    return std::move(part.text);
}

std::string xmlText(const Package& package, std::string_view name)
{
    return xmlText(package, package.entry(name));
}

void Workbook::Impl::load()
{
    try {
        // Without a content types list the archive is taken as no workbook at all, before anything
        // else is parsed.
        if (!package.find("[Content_Types].xml"))
            throw fileError(Error::Kind::NotWorkbook, file,
                            "the file is not a workbook (a zip archive without content types)");
        const ZipEntry* rootRels = package.find(relsPartOf(""));
        // Each internal officeDocument relationship overwrites workbookPart, so the last one wins;
        // an archive without root relationships leaves it empty and is refused just below.
        if (rootRels)
            for (const Relationship& r : readRelationships(xmlText(package, *rootRels)))
                if (isKind(r, "officeDocument") && !r.external)
                    workbookPart = resolveTarget("", r.target);
        if (workbookPart.empty() || !package.find(workbookPart))
            throw fileError(Error::Kind::NotWorkbook, file,
                            "the file is not a workbook (it holds no workbook part)");
        const WorkbookPart wb = readWorkbookPart(xmlText(package, workbookPart));
        if (const ZipEntry* rels = package.find(relsPartOf(workbookPart)))
            workbookRels = readRelationships(xmlText(package, *rels));
        // As above, the last internal sharedStrings relationship wins; none leaves sharedPart
        // empty, which sharedStrings reads as an empty table.
        for (const Relationship& r : workbookRels)
            if (isKind(r, "sharedStrings") && !r.external)
                sharedPart = resolveTarget(workbookPart, r.target);
        // Both start from the file's value, so the save can tell whether the active tab was
        // changed since.
        activeTab = savedActiveTab = wb.activeTab;
        for (const SheetEntry& e : wb.sheets) {
            SheetSlot slot;
            slot.sheet = std::make_unique<Sheet>(e.name);
            slot.relId = e.relId;
            slot.sheetId = e.sheetId;
            const auto rel = std::find_if(workbookRels.begin(), workbookRels.end(),
                                          [&](const Relationship& r) { return r.id == e.relId; });
            // A sheet whose relationship is unknown, external, or points to no entry of the
            // archive fails the open itself rather than its first read.
            if (rel == workbookRels.end() || rel->external
                || !package.find(resolveTarget(workbookPart, rel->target)))
                throw fileError(Error::Kind::Damaged, file,
                                "the part of the sheet \"" + e.name + "\" is missing");
            slot.part = resolveTarget(workbookPart, rel->target);
            // The check against earlier slots only sees sheets pushed so far, so the second of two
            // sheets with the same part is the one named.
            if (slot.part == workbookPart || slot.part == sharedPart
                || std::any_of(sheets.begin(), sheets.end(),
                               [&](const SheetSlot& other) { return other.part == slot.part; }))
                throw fileError(Error::Kind::Damaged, file,
                                "the part of the sheet \"" + e.name + "\" (" + slot.part
                                    + ") is not a sheet's own");
            // Only worksheet relationships get a loader here; other sheet kinds get none.
            slot.worksheet = isKind(*rel, "worksheet");
            if (slot.worksheet)
                slot.sheet->setLoader([this, part = slot.part, name = e.name](Sheet& s) {
                    try {
                        const xml::PartText text = partText(package, package.entry(part));
                        readSheetCells(text.text, sharedStrings(), s, text.bad);
                    } catch (const CellFault& f) {
                        throw fileError(Error::Kind::Damaged, file,
                                        "cell " + f.cell() + " of the sheet \"" + name
                                            + "\" cannot be read (" + part + ": " + f.what() + ")");
                    } catch (const Error& no) {
                        // Only NotWorksheet is reworded with the sheet's name; any other
                        // sheet::Error passes on as thrown.
                        if (no.kind() != Error::Kind::NotWorksheet)
                            throw;
                        throw fileError(Error::Kind::Damaged, file,
                                        "the sheet \"" + name + "\" is no worksheet (" + part + ": "
                                            + no.what() + ")");
                    } catch (const xml::Malformed& m) {
                        throw fileError(Error::Kind::Damaged, file,
                                        "the sheet \"" + name + "\" is damaged (" + part + ", "
                                            + m.what() + ")");
                    }
                });
            sheets.push_back(std::move(slot));
        }
        // An active tab outside the sheets, say 5 in a file of 3 sheets or -1, becomes 0 in both
        // fields; a workbook without sheets also ends at 0, which active() refuses later.
        if (activeTab < 0 || activeTab >= static_cast<std::int32_t>(sheets.size()))
            activeTab = savedActiveTab = 0;
    } catch (const xml::Malformed& m) {
        // Malformed XML met while loading becomes Damaged; the loaders run later, outside this
        // try, hence their own catch.
        throw fileError(Error::Kind::Damaged, file,
                        std::string("the workbook's parts are damaged (") + m.what() + ")");
    }
}

const SharedStrings& Workbook::Impl::sharedStrings()
{
    // `shared` caches the table after the first call; no shared strings part gives an empty table,
    // so sheets without shared texts still read.
    if (!shared) {
        const ZipEntry* e = sharedPart.empty() ? nullptr : package.find(sharedPart);
        if (!e) {
            shared.emplace();
        } else {
            const xml::PartText text = partText(package, *e);
            try {
                shared = readSharedStrings(text.text, e->name, text.bad);
            } catch (const xml::Malformed& m) {
                throw fileError(Error::Kind::Damaged, file,
                                "the shared texts are damaged (" + e->name + ", " + m.what() + ")");
            }
        }
    }
    return *shared;
}

Workbook::Workbook(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}
// The moves and destructor are defaulted here, where Impl is complete, as unique_ptr<Impl> needs
// its full type to destroy it.
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

Workbook Workbook::create(const std::filesystem::path& file)
{
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    // A new workbook is built from the parts newWorkbookParts gives and then goes through load
    // like a file read from disk.
    impl->package = Package::of(newWorkbookParts());
    impl->load();
    return Workbook(std::move(impl));
}

Workbook Workbook::open(const std::filesystem::path& file)
{
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->package = Package::read(file);
    impl->load();
    return Workbook(std::move(impl));
}

const std::filesystem::path& Workbook::file() const { return m->file; }

std::int32_t Workbook::count() const { return static_cast<std::int32_t>(m->sheets.size()); }

Sheet& Workbook::sheet(std::int32_t index)
{
    // at() throws std::out_of_range for an index past the end; a negative index converts to a huge
    // size_t and is refused the same way.
    return *m->sheets.at(static_cast<std::size_t>(index)).sheet;
}

Sheet* Workbook::find(std::string_view name)
{
    for (SheetSlot& s : m->sheets)
        if (sameName(s.sheet->name(), name))
            return s.sheet.get();
    return nullptr;
}

Sheet& Workbook::add(const std::string& name)
{
    const std::string fault = nameFault(name);
    if (!fault.empty())
        throw Error(Error::Kind::BadName, "\"" + name + "\": " + fault);
    if (find(name))
        throw Error(Error::Kind::BadName, "a sheet named \"" + name + "\" exists already");
    SheetSlot slot;
    slot.sheet = std::make_unique<Sheet>(name);
    slot.sheet->clear();
    m->sheets.push_back(std::move(slot));
    return *m->sheets.back().sheet;
}

// A sheet that is not one of this workbook's leaves activeTab unchanged.
void Workbook::activate(const Sheet& sheet)
{
    for (std::size_t i = 0; i < m->sheets.size(); ++i)
        if (m->sheets[i].sheet.get() == &sheet)
            m->activeTab = static_cast<std::int32_t>(i);
}

Sheet& Workbook::active()
{
    if (m->sheets.empty())
        throw fileError(Error::Kind::Damaged, m->file, "the workbook holds no sheet");
    // load and activate only ever set activeTab to an index within the sheets, and sheets are only
    // added, so this call stays in range.
    return sheet(m->activeTab);
}

void Workbook::save() { m->save(); }

} // namespace sheet
