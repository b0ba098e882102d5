// The state behind a Workbook: the zip archive, the workbook part and its
// relationships, and each sheet with the part it is stored in. Shared by
// the opening (workbook.cpp) and the saving (workbook_save.cpp) of a
// workbook; nothing outside this folder includes it.
#pragma once

#include "platform/sheet/relationships.h"
#include "platform/sheet/shared_strings.h"
#include "platform/sheet/sheet.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/xml_encoding.h"
#include "platform/sheet/zip_package.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sheet {

// The text of the XML part `entry` of `package` as UTF-8, whatever encoding
// it was written in, with the units in it that are no character
// (xml_encoding.h), for a reader that names the cell they lie in. Throws
// sheet::Error (Damaged) naming the file and the part when its bytes are no
// text the program reads, or when they cannot be unpacked.
[[nodiscard]] xml::PartText partText(const Package& package, const ZipEntry& entry);
// The same, a part holding units that are no character refused too, naming
// the first.
[[nodiscard]] std::string xmlText(const Package& package, const ZipEntry& entry);
// The same for the part named `name`; a missing part is refused too.
[[nodiscard]] std::string xmlText(const Package& package, std::string_view name);

struct SheetSlot {
    std::unique_ptr<Sheet> sheet;
    std::string relId;
    std::int64_t sheetId = 0;
    std::string part;      // zip entry name; empty for a sheet added since reading
    bool worksheet = true; // false for chart, dialog and macro sheets
};

struct Workbook::Impl {
    std::filesystem::path file;
    Package package;
    std::string workbookPart; // zip entry name of the workbook part
    std::vector<Relationship> workbookRels;
    std::vector<SheetSlot> sheets;
    std::int32_t activeTab = 0;
    std::int32_t savedActiveTab = 0; // the active tab of the file
    std::string sharedPart;          // zip entry name of the shared strings, or empty
    std::optional<SharedStrings> shared;

    // Reads the workbook part, its relationships and the sheets' entries of
    // `package`. Throws sheet::Error.
    void load();
    // The shared strings, read at the first call.
    const SharedStrings& sharedStrings();
    // Writes the file (workbook_save.cpp).
    void save();
};

} // namespace sheet
