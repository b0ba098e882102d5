// Checks of a drawing's structure after loading and before saving. They
// produce findings (errors apart from repairs), never exceptions: duplicate
// handles, blocks referenced but not defined, layers used but not defined,
// extended-data applications used but not registered (registered as a
// repair before saving: strict readers reject unregistered applications).
#pragma once

#include "platform/cad/database.h"
#include "platform/cad/document.h"

#include <vector>

namespace cad {

constexpr std::size_t kMaxFindings = 100;

// `repair`: register missing applications (done before saving).
std::vector<Finding> audit(Database& db, bool repair);

} // namespace cad
