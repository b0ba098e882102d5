// Names of the parts of a workbook package: the zip entry a relationship's
// target names (relative to the part it belongs to, or absolute), the
// relationships part of a part, and a target relative to a part.
#pragma once

#include <string>
#include <string_view>

namespace sheet {

// The zip entry name of `target` (as a relationship of `source` gives it;
// "%20" and the like decoded): "worksheets/sheet1.xml" from
// "xl/workbook.xml" is "xl/worksheets/sheet1.xml"; "/xl/styles.xml" is
// "xl/styles.xml".
[[nodiscard]] std::string resolveTarget(std::string_view source, std::string_view target);
// The relationships part of `part` ("xl/_rels/workbook.xml.rels"); of the
// package itself (an empty name) "_rels/.rels".
[[nodiscard]] std::string relsPartOf(std::string_view part);
// The folder of a part with its trailing slash ("xl/"), "" at the root.
[[nodiscard]] std::string folderOf(std::string_view part);

} // namespace sheet
