// Saving a workbook: the sheets written anew, the parts that name them
// edited in place, the rest of the archive copied as it was read.
#include "platform/sheet/errors.h"
#include "platform/sheet/new_workbook.h"
#include "platform/sheet/part_names.h"
#include "platform/sheet/sheet_part.h"
#include "platform/sheet/workbook_impl.h"
#include "platform/sheet/workbook_part.h"
#include "platform/sheet/xml_encoding.h"
#include "platform/sheet/xml_scan.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace sheet {

namespace {

constexpr const char* kContentTypesPart = "[Content_Types].xml";
// A sheet's views stand before its cells, most often within its first few
// hundred bytes: the head inflated to look for them starts at this size and
// grows sixteenfold while it ends before them.
constexpr std::size_t kHeadBytes = std::size_t{1} << 16;

// What a save changes besides the sheets themselves.
struct Changes {
    std::vector<SheetEntry> newSheets;
    std::vector<Relationship> newRels; // of the workbook part
    std::set<std::string> removedRels; // ids, of the workbook part
    std::vector<Override> newOverrides;
    std::set<std::string> removedParts;     // zip entry names
    std::set<std::string> orphanCandidates; // targets of relationships dropped
};

bool used(const std::vector<Relationship>& rels, const Changes& c, const std::string& id)
{
    return std::any_of(rels.begin(), rels.end(), [&](const Relationship& r) { return r.id == id; })
           || std::any_of(c.newRels.begin(), c.newRels.end(),
                          [&](const Relationship& r) { return r.id == id; });
}

// Whether any relationship part of `package` still targets `part`.
bool targeted(const Package& package, const std::string& part)
{
    for (const ZipEntry& e : package.entries()) {
        if (e.removed || !e.name.ends_with(".rels"))
            continue;
        // "a/_rels/b.xml.rels" holds the relationships of "a/b.xml".
        const std::size_t rels = e.name.rfind("_rels/");
        const std::string source =
            e.name.substr(0, rels) + e.name.substr(rels + 6, e.name.size() - rels - 6 - 5);
        for (const Relationship& r : readRelationships(xmlText(package, e)))
            if (!r.external && resolveTarget(source, r.target) == part)
                return true;
    }
    return false;
}

// Whether the sheet part `entry`, which the save leaves as it is, has its
// view selected. Only as much of it is inflated as holds its views: a
// workbook's large sheets of its own are copied without being unpacked.
bool selectedPart(const Package& package, const ZipEntry& entry)
{
    for (std::size_t bytes = kHeadBytes;; bytes *= 16) {
        const Package::Head head = package.head(entry, bytes);
        try {
            return unselectSheetPart(xml::headText(head.bytes)).has_value();
        } catch (const xml::Malformed&) {
            // A head that ends before the views or the cells cannot tell.
            if (head.whole)
                throw;
        }
    }
}

} // namespace

void Workbook::Impl::save()
{
    if (sheets.empty())
        throw fileError(Error::Kind::WriteFailed, file, "a workbook needs at least one sheet");
    Package out = package;
    Changes c;
    try {
        const bool anyWritten = std::any_of(sheets.begin(), sheets.end(), [](const SheetSlot& s) {
            return s.part.empty() || s.sheet->changed();
        });

        std::int64_t nextSheetId = 1;
        for (const SheetSlot& s : sheets)
            nextSheetId = std::max(nextSheetId, s.sheetId + 1);
        std::int32_t nextRel = 1;
        std::int32_t nextPart = 1;
        const std::string folder = folderOf(workbookPart);
        std::vector<std::string> addedParts(sheets.size());
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            SheetSlot& s = sheets[i];
            if (!s.part.empty())
                continue;
            while (out.find(folder + "worksheets/sheet" + std::to_string(nextPart) + ".xml"))
                ++nextPart;
            const std::string target = "worksheets/sheet" + std::to_string(nextPart) + ".xml";
            addedParts[i] = folder + target;
            out.put(addedParts[i], std::string_view());
            while (used(workbookRels, c, "rId" + std::to_string(nextRel)))
                ++nextRel;
            const std::string id = "rId" + std::to_string(nextRel);
            c.newRels.push_back({id, kindUri("worksheet"), target, false});
            c.newSheets.push_back({s.sheet->name(), id, nextSheetId++});
            c.newOverrides.push_back({addedParts[i], kWorksheetType});
        }

        if (anyWritten)
            for (const Relationship& r : workbookRels)
                if (isKind(r, "calcChain")) {
                    c.removedRels.insert(r.id);
                    c.removedParts.insert(resolveTarget(workbookPart, r.target));
                }

        for (std::size_t i = 0; i < sheets.size(); ++i) {
            SheetSlot& s = sheets[i];
            const bool isActive = static_cast<std::int32_t>(i) == activeTab;
            const std::string part = s.part.empty() ? addedParts[i] : s.part;
            if (!s.part.empty() && !s.sheet->changed()) {
                if (s.worksheet && !isActive && selectedPart(package, package.entry(part)))
                    if (auto unselected = unselectSheetPart(xmlText(package, part)))
                        out.put(part, std::move(*unselected));
                continue;
            }
            if (!s.worksheet)
                throw fileError(Error::Kind::NotWorksheet, file,
                                "the sheet \"" + s.sheet->name()
                                    + "\" is a chart or dialog sheet, not a worksheet");
            // The old part is let go before the new one is made: the save
            // holds no more than one sheet's XML at a time, and the new one
            // only a piece at a time as it is compressed.
            const SheetFrame frame = frameSheetPart(
                *s.sheet, s.part.empty() ? std::string() : xmlText(package, part), isActive);
            out.put(part, [&](const auto& write) { writeSheetPart(*s.sheet, frame, write); });
            const std::string relsName = relsPartOf(part);
            const ZipEntry* rels = package.find(relsName);
            if (!rels)
                continue;
            const std::string relsXml = xmlText(package, *rels);
            const std::vector<Relationship> relations = readRelationships(relsXml);
            std::set<std::string> dropped;
            for (const Relationship& r : relations)
                if (!frame.relIds.contains(r.id)) {
                    dropped.insert(r.id);
                    if (!r.external)
                        c.orphanCandidates.insert(resolveTarget(part, r.target));
                }
            if (dropped.size() == relations.size())
                out.remove(relsName);
            else if (!dropped.empty())
                out.put(relsName, editRelationships(relsXml, {}, dropped));
        }

        for (const std::string& part : c.removedParts)
            out.remove(part);
        // Parts only the dropped relationships led to (comments, tables)
        // go with them.
        for (const std::string& part : c.orphanCandidates)
            if (!targeted(out, part)) {
                out.remove(part);
                out.remove(relsPartOf(part));
                c.removedParts.insert(part);
            }

        if (anyWritten || activeTab != savedActiveTab)
            out.put(workbookPart,
                    editWorkbookPart(xmlText(package, workbookPart), c.newSheets, activeTab));
        if (!c.newRels.empty() || !c.removedRels.empty()) {
            const ZipEntry* rels = package.find(relsPartOf(workbookPart));
            out.put(relsPartOf(workbookPart),
                    editRelationships(rels ? xmlText(package, *rels) : std::string(), c.newRels,
                                      c.removedRels));
        }
        if (!c.newOverrides.empty() || !c.removedParts.empty())
            out.put(kContentTypesPart, editContentTypes(xmlText(package, kContentTypesPart),
                                                        c.newOverrides, c.removedParts));
    } catch (const xml::Malformed& m) {
        throw fileError(Error::Kind::Damaged, file,
                        std::string("the workbook's parts are damaged (") + m.what() + ")");
    }

    out.write(file);

    // The workbook now is what the file holds.
    package = std::move(out);
    for (std::size_t i = 0, k = 0; i < sheets.size(); ++i)
        if (sheets[i].part.empty()) {
            sheets[i].part = folderOf(workbookPart) + c.newRels[k].target;
            sheets[i].relId = c.newRels[k].id;
            sheets[i].sheetId = c.newSheets[k].sheetId;
            ++k;
        }
    if (const ZipEntry* rels = package.find(relsPartOf(workbookPart)))
        workbookRels = readRelationships(xmlText(package, *rels));
    savedActiveTab = activeTab;
}

} // namespace sheet
