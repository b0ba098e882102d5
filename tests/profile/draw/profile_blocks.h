// Profile blocks for drawing runs in the block target, defined the way a
// test needs them: named attributes with a default text "?" each, and the
// attributes of the inserted references read back by tag.
#pragma once

#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "platform/cad/entity.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

inline void defineBlock(cad::Document& doc, const std::string& name,
                        std::initializer_list<const char*> tags, double height = 1)
{
    cad::Block b = doc.Blocks().Add({0, 0, 0}, name);
    double y = 0;
    for (const char* tag : tags) {
        b.AddAttribute(height, 0, tag, {0, y, 0}, tag, "?");
        y -= 2;
    }
}

// The references to `name` (any case) in `space`, in drawing order.
inline std::vector<cad::Entity> inserts(const cad::Block& space, const std::string& name)
{
    std::vector<cad::Entity> out;
    auto upper = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    for (const cad::Entity& e : space.entities())
        if (e.EntityType() == "INSERT" && upper(e.Name()) == upper(name))
            out.push_back(e);
    return out;
}

inline std::map<std::string, std::string> attributes(const cad::Entity& insert)
{
    std::map<std::string, std::string> out;
    for (const cad::Entity& a : insert.GetAttributes())
        out[a.TagString()] = a.TextString();
    return out;
}

} // namespace testsupport
