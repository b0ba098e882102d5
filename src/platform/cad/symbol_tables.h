// Sections and symbol tables a drawing lacks, made when the program adds to
// them (a header variable, a layer, a text style, an application name, a
// block): the section at its place among the others, the table with its
// TABLE record in the drawing's version (an R12 drawing stays R12), and new
// entries with the table's record marker and count.
#pragma once

#include "platform/cad/record_access.h"

#include <functional>
#include <string>
#include <string_view>

namespace cad {

// The section named `name`, added at its place (HEADER, CLASSES, TABLES,
// BLOCKS, ENTITIES, OBJECTS) when the drawing lacks it.
Section& ensureSection(Database& db, std::string_view name);

// The table named `name` ("LAYER"), added with its TABLE record at its place
// among the tables when the drawing lacks it.
Table& ensureTable(Database& db, std::string_view name);

// A new entry named `name` (UTF-8) of the table `tableName`, made when the
// drawing lacks it: `type` ("LAYER"), the owner and record markers in R2000
// and later, the name, then the codes `rest` adds; a handle when the drawing
// has handles. The table's count follows.
RecId newTableEntry(Database& db, std::string_view tableName, std::string_view type,
                    const std::string& name, const std::function<void(rec::TagBuilder&)>& rest);

} // namespace cad
