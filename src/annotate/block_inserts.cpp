#include "annotate/block_inserts.h"

#include "model/fixed_text.h"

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

} // namespace annotate
