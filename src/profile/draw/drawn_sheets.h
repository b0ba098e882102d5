// The profile sheets drawn into a drawing's paper space, known by a tag of
// extended data on every entity a drawing of a sheet put there (application
// "KULDO_SHEET", one text: the handle of the sheet's first entity, which
// tells one drawing of a sheet from another). "Draw All" erases the sheets
// that earlier drawings left in its layout; "Draw" places its sheet where
// none stands. The tag travels with the entities through saving and
// opening, in every program that keeps extended data.
#pragma once

#include "platform/cad/block.h"
#include "platform/cad/entity.h"

#include <cstdint>
#include <vector>

namespace profile {

inline constexpr const char* kSheetApp = "KULDO_SHEET";

// Tags the entities of one drawing of a sheet as one sheet.
void tagSheet(const std::vector<cad::Entity>& sheet);

// The records of the entities of `space` that a drawing of a sheet tagged.
[[nodiscard]] std::vector<std::uint32_t> taggedIn(const cad::Block& space);

// The box each drawing of a sheet in `space` covers (its entities' boxes
// together), one per drawing.
[[nodiscard]] std::vector<cad::geom::Box> sheetBoxes(const cad::Block& space);

// The box the entities of `sheet` cover together; empty (min above max)
// when they show nothing.
[[nodiscard]] cad::geom::Box boxOf(const std::vector<cad::Entity>& sheet);

// How far up a sheet covering `box` must move to stand `gap` clear of each
// of `others` it would touch: 0 when it touches none. Moving past one box
// may meet the next: the walk goes on until the sheet stands clear.
[[nodiscard]] double riseClear(cad::geom::Box box, const std::vector<cad::geom::Box>& others,
                               double gap);

// Erases the entities of `doc` that are these records (a block reference
// with its attributes); one erased already is passed over.
void eraseAll(cad::Document& doc, const std::vector<std::uint32_t>& ids);

} // namespace profile
