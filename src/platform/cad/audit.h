// Checks of a drawing's structure after loading and before saving. They
// produce findings (errors apart from repairs), never exceptions: duplicate
// handles and records made without one, layers used but not defined, extended-data applications
// used but not registered (registered as a repair before saving: strict readers reject unregistered
// applications), blocks referenced but not defined.
#pragma once

#include "platform/cad/database.h"
#include "platform/cad/document.h"

#include <vector>

namespace cad {

constexpr std::size_t kMaxFindings = 100;

// The findings in that order, each kind sorted by handle or name; at most
// kMaxFindings, then one note counting the ones left out. A handle names
// how often it is used, a missing block its first insert (by handle in a
// drawing with handles) and how many more there are. `repair`: register the
// missing applications (done before saving).
[[nodiscard]] std::vector<Finding> audit(Database& db, bool repair);

// Whether a finding is a repeated or missing handle: other readers refuse
// such a file, so it is not saved.
[[nodiscard]] bool isHandleFault(const Finding& finding);

} // namespace cad
