// Block references as the annotation commands place them: inserted at scale
// 1 with the definition made when the drawing lacks it (the insertion then
// repeated once), and their attributes filled by tag, so that a user may
// edit the definitions: every attribute whose tag the command knows gets
// its text, all others stay as inserted.
#pragma once

#include "platform/cad/block.h"
#include "platform/cad/errors.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace annotate {

// Inserts block `name` into `space` at `at`, scale 1, turned by `rotation`
// radians. When the drawing lacks the block (kKeyNotFound), `define` is
// called with that error and the insertion repeated once; a second failure,
// and every other one, throws cad::Error.
[[nodiscard]] cad::Entity insertDefined(cad::Block& space, const cad::Point& at,
                                        const std::string& name, double rotation,
                                        const std::function<void(const cad::Error&)>& define);

// The text an attribute with tag `tag` (upper case, no blanks) receives.
struct TagText {
    std::string_view tag;
    std::string text;
};

// Writes each attribute of `insert` whose tag, trimmed and upper-cased,
// is one of `texts`; the others keep their values.
void fillAttributes(const cad::Entity& insert, std::span<const TagText> texts);

// The tag of an attribute as the commands compare it: blanks around it
// removed, letters upper-cased.
[[nodiscard]] std::string tagKey(const std::string& tag);

} // namespace annotate
