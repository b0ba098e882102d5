/*
 * Inserts blocks, defining a missing block when the first insert fails, and builds attribute-text
 * callbacks that match tags by trimmed upper-case key. AttributeFiller remembers, per block name,
 * which text slot each attribute position matched, so later inserts of that block skip the tag
 * search.
 */
#include "annotate/block_inserts.h"

#include "model/fixed_text.h"

#include <algorithm>
#include <cctype>

namespace annotate {

cad::Entity insertDefined(cad::Block& space, const cad::Point& at, const std::string& name,
                          double rotation, const std::function<void(const cad::Error&)>& define,
                          const cad::AttributeTexts& texts)
{
    try {
        return space.InsertBlock(at, name, 1, 1, 1, rotation, texts);
    } catch (const cad::Error& e) {
        // Only a missing block is recovered; any other error, or a failure of the second insert,
        // propagates.
        if (e.number() != cad::kKeyNotFound)
            throw;
        define(e);
    }
    return space.InsertBlock(at, name, 1, 1, 1, rotation, texts);
}

std::string tagKey(const std::string& tag)
{
    std::string key = model::trimBlanks(tag);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// The callback holds the span, so the TagText array must outlive it; each t.tag must already be
// trimmed and upper-case to match.
cad::AttributeTexts byTag(std::span<const TagText> texts)
{
    return [texts](std::size_t, const std::string& tag) -> std::optional<std::string> {
        const std::string key = tagKey(tag);
        for (const TagText& t : texts)
            if (key == t.tag)
                return t.text;
        return std::nullopt;
    };
}

cad::AttributeTexts AttributeFiller::texts(const std::string& name, const TagTexts& texts)
{
    auto at = m_slots.find(name);
    if (at == m_slots.end())
        at = m_slots.emplace(name, std::vector<std::optional<std::size_t>>{}).first;
    std::vector<std::optional<std::size_t>>& slots = at->second;
    // The callback refers to `texts` and this filler's slots, so both must outlive it; positions
    // must come as 0, 1, 2…, since a skipped one makes slots.at throw.
    return [&slots, &texts](std::size_t k, const std::string& tag) -> std::optional<std::string> {
        if (k == slots.size()) {
            const auto found = std::find(texts.tags.begin(), texts.tags.end(), tagKey(tag));
            slots.push_back(found == texts.tags.end()
                                ? std::nullopt
                                : std::optional(static_cast<std::size_t>(found - texts.tags.begin())));
        }
        if (const auto slot = slots.at(k))
            return texts.textOf(*slot);
        return std::nullopt;
    };
}

} // namespace annotate
