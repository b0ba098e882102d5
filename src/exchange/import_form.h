// The import window "Syncronize with Excel " apart from its widgets: its
// field rows, the chosen mode and the start row as typed. Loaded with the
// column map when the window is made, unloaded when it closes.
#pragma once

#include "exchange/column_map.h"
#include "model/forms.h"

#include <string>

namespace exchange {

inline constexpr const char* kForm7 = "Form7";

struct Form7 : model::Form {
    ColumnMap map = designColumnMap();
    SyncMode mode = SyncMode::Import;
    std::string startRow = "3"; // "Start import at row :"
};

} // namespace exchange
