// The "TEXT1" block of a manhole in the attribute-block target: inserted at
// a station of the data table, then filled attribute by attribute from the
// exact tag (case and blanks count); a tag the values do not know gets the
// empty text. Shared by the first manhole of a run and the downstream
// manhole of every pipe.
#pragma once

#include "profile/draw/run.h"

#include <functional>
#include <string>

namespace profile {

// The value of an attribute of "TEXT1" by its exact tag; empty when none.
using TagValue = std::function<std::string(const std::string& tag)>;

// Inserts "TEXT1" into paper space at (x, BaseY) (scale 1, rotation 0),
// polls Esc (escAfterBlock: Esc ends the run, the block unfilled), then puts
// value(tag) into each attribute from the first to the last (attValue:
// with "Explode Attrib" a text takes its place).
void stationBlock(Run& r, double x, const TagValue& value);

} // namespace profile
