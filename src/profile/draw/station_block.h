// The "TEXT1" block of a manhole in the attribute-block target: inserted at
// a station of the data table, then filled attribute by attribute from the
// exact tag (case and blanks count); a tag the values do not know gets the
// empty text. The attributes of the data table's rows are left for the
// table's cells (table_rows.h). Shared by the first manhole of a run and the
// downstream manhole of every pipe.
#pragma once

#include "profile/draw/run.h"

#include "platform/cad/entity.h"

#include <functional>
#include <optional>
#include <string>

namespace profile {

// The value of a block's attribute by its tag; none leaves the attribute as
// it is.
using TagValue = std::function<std::optional<std::string>(const std::string& tag)>;

// Inserts "TEXT1" into paper space at (x, BaseY) (scale 1, rotation 0),
// polls Esc (escAfterBlock: Esc ends the run, the block unfilled), then puts
// value(tag) into each attribute from the first to the last (attValue:
// with "Explode Attrib" a text takes its place) but those of the table's
// rows (isCellTag), which it empties. The block; null when the insertion
// was skipped.
cad::Entity stationBlock(Run& r, double x, const TagValue& value);

// The values of a block's attributes that are not the data table's: each
// attribute whose tag (blanks around it removed, any case) names no row of
// the table (isCellTag) gets value(tag) (kept as it is for none), the
// others are emptied for the table's cells.
void fillOtherAttributes(Run& r, const cad::Entity& block, const TagValue& value);

} // namespace profile
