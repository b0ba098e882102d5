// The workbook part (xl/workbook.xml): the sheets in tab order with their
// names and relationship ids, and the active tab; edited in place to add
// sheets, choose the active tab and have the values recalculated on load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

struct SheetEntry {
    std::string name;
    std::string relId;
    std::int64_t sheetId = 0;
};

struct WorkbookPart {
    std::vector<SheetEntry> sheets;
    std::int32_t activeTab = 0;
};

// The sheets and active tab of a workbook part. Throws xml::Malformed.
[[nodiscard]] WorkbookPart readWorkbookPart(std::string_view xml);

// The workbook part with the sheets `add` appended after the last sheet, the
// active tab `activeTab`, and the calculation set to run in full when the
// file is next opened (the values of other sheets' formulas may depend on
// the cells written). Throws xml::Malformed.
[[nodiscard]] std::string editWorkbookPart(std::string_view xml, const std::vector<SheetEntry>& add,
                                           std::int32_t activeTab);

} // namespace sheet
