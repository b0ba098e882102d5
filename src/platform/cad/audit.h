// Checks of a drawing's structure after loading and before saving. They
// produce findings (errors apart from repairs), never exceptions: duplicate
// handles, blocks referenced but not defined, layers and extended-data
// applications used but not registered (registered as a repair).
#pragma once

#include "platform/cad/database.h"
#include "platform/cad/document.h"

#include <vector>

namespace cad {

constexpr std::size_t kMaxFindings = 100;

// `repair`: register missing layers and applications (done before saving).
std::vector<Finding> audit(Database& db, bool repair);

} // namespace cad
