// Block references as the annotation commands place them: inserted at scale
// 1 with the definition made when the drawing lacks it (the insertion then
// repeated once), and their attributes given their texts by tag, so that a
// user may edit the definitions: every attribute whose tag the command
// knows gets its text, all others keep the definition's default.
#pragma once

#include "platform/cad/block.h"
#include "platform/cad/errors.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace annotate {

// Inserts block `name` into `space` at `at`, scale 1, turned by `rotation`
// radians, its attributes taking the texts `texts` gives. When the drawing
// lacks the block (kKeyNotFound), `define` is called with that error and
// the insertion repeated once; a second failure, and every other one,
// throws cad::Error.
[[nodiscard]] cad::Entity insertDefined(cad::Block& space, const cad::Point& at,
                                        const std::string& name, double rotation,
                                        const std::function<void(const cad::Error&)>& define,
                                        const cad::AttributeTexts& texts = {});

// The text an attribute with tag `tag` (upper case, no blanks) receives.
struct TagText {
    std::string_view tag;
    std::string text;
};

// Attribute texts by tag: each attribute whose tag, trimmed and
// upper-cased, is one of `texts` receives its text, the others keep their
// defaults. `texts` must outlive the insertion.
[[nodiscard]] cad::AttributeTexts byTag(std::span<const TagText> texts);

// The tag of an attribute as the commands compare it: blanks around it
// removed, letters upper-cased.
[[nodiscard]] std::string tagKey(const std::string& tag);

// The texts of a block by tag, made on demand: `tags` the upper-case tags a
// command knows, `textOf(k)` the text of tags[k].
struct TagTexts {
    std::span<const std::string_view> tags;
    std::function<std::string(std::size_t)> textOf;
};

// The attribute texts of the blocks one command run inserts by the
// thousand, by tag as byTag gives them. The tags of a block's attributes
// are compared at its first insert only: every insert of one definition
// carries the definition's attributes in its order, and a run does not
// change a definition once it has inserted it. A text is made only for a
// tag the block has. One filler serves one run.
class AttributeFiller {
public:
    // The texts of an insert of block `name`; `texts.tags` is the same for
    // every insert of one name. `texts` must outlive the insertion.
    [[nodiscard]] cad::AttributeTexts texts(const std::string& name, const TagTexts& texts);

private:
    // By block name, for each attribute of an insert, the index of its tag
    // in the tags given, or none.
    std::map<std::string, std::vector<std::optional<std::size_t>>, std::less<>> m_slots;
};

} // namespace annotate
