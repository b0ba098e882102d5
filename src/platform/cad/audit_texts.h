// The check of a drawing's texts after loading: values whose bytes the
// file's encoding does not hold (bytes that are no UTF-8 in a drawing of
// 2007 or later, bytes its code page leaves out in an earlier one), and a
// code page the host does not know. Each is named with its place; what the
// text was read as stands in the finding, and the file keeps its bytes
// until the program changes the value.
#pragma once

#include "platform/cad/database.h"
#include "platform/cad/document.h"

#include <vector>

namespace cad {

// The findings in file order (the unknown code page first), at most
// kMaxFindings, then one note counting the texts left out. A text is placed
// by its record's handle, by the header variable it belongs to, or by the
// line of the file it stands on.
[[nodiscard]] std::vector<Finding> auditTexts(Database& db);

} // namespace cad
