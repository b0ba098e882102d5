#include "annotate/block_inserts.h"

#include "model/fixed_text.h"

#include <algorithm>
#include <cctype>

namespace annotate {

cad::Entity insertDefined(cad::Block& space, const cad::Point& at, const std::string& name,
                          double rotation, const std::function<void(const cad::Error&)>& define)
{
    try {
        return space.InsertBlock(at, name, 1, 1, 1, rotation);
    } catch (const cad::Error& e) {
        if (e.number() != cad::kKeyNotFound)
            throw;
        define(e);
    }
    return space.InsertBlock(at, name, 1, 1, 1, rotation);
}

std::string tagKey(const std::string& tag)
{
    std::string key = model::trimBlanks(tag);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

void fillAttributes(const cad::Entity& insert, std::span<const TagText> texts)
{
    for (cad::Entity a : insert.GetAttributes()) {
        const std::string key = tagKey(a.TagString());
        for (const TagText& t : texts) {
            if (key == t.tag) {
                a.setTextString(t.text);
                break;
            }
        }
    }
}

void AttributeFiller::fill(const cad::Entity& insert, const std::string& name,
                           const TagTexts& texts)
{
    const std::vector<cad::Entity> attributes = insert.GetAttributes();
    auto at = m_slots.find(name);
    if (at == m_slots.end() || at->second.size() != attributes.size()) {
        std::vector<std::optional<std::size_t>> slots;
        for (const cad::Entity& a : attributes) {
            const auto k = std::find(texts.tags.begin(), texts.tags.end(), tagKey(a.TagString()));
            slots.push_back(k == texts.tags.end()
                                ? std::nullopt
                                : std::optional(static_cast<std::size_t>(k - texts.tags.begin())));
        }
        at = m_slots.insert_or_assign(name, std::move(slots)).first;
    }
    for (std::size_t k = 0; k < attributes.size(); ++k)
        if (const auto slot = at->second[k])
            cad::Entity(attributes[k]).setTextString(texts.textOf(*slot));
}

} // namespace annotate
