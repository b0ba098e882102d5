// The flag letters of a pipe's status field (Lines Status, 7 characters) as
// the profile window toggles them: a present letter (any case) is blanked in
// place; an absent one is put in front by the rule of its letter, cutting the
// field's last character when the field is full.
#pragma once

#include "model/fixed_text.h"

namespace profile::editor {

using StatusField = model::FixedText<7>;

// Whether the field holds `letter` (an upper-case letter) in any case.
[[nodiscard]] bool hasFlag(const StatusField& status, char letter);

// Blanks the first `letter` (any case) in place; false when there is none.
bool removeFlag(StatusField& status, char letter);

// Puts `letter` in front: "P" clears every other letter ("P" and six
// blanks); "D" keeps the old field's leading blanks; "S", "L", "E" and any
// other letter drop them.
void addFlag(StatusField& status, char letter);

// Toggles `letter` (removes it when present, else adds it); true when it was
// removed.
bool toggleFlag(StatusField& status, char letter);

} // namespace profile::editor
